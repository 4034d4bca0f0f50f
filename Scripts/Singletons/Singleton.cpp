#include "Scripts/Singletons/Singleton.h"
