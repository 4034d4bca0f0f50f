// The PNG writer the renderer's screenshots use (Debian's libstb carries it on the desktop).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
