#pragma once

#include <string>
#include <vector>

#include "authoring/content/ContentNode.h"

namespace orvo {

class Upgrade;

// The skill point shop from shop.json: its permanent upgrades (added to the content library as
// upgrades that level-ups never offer, with IDs no other upgrade carries), the default price
// curve and the offers in display order, each naming an upgrade by ID.
struct ShopCatalogue {
    struct Offer {
        int id = 0;
        int Cost = 500;
        float CostScaleFactor = 0.05f;
        // Where the offer stands in shop.json, for the log line when no upgrade carries its ID.
        std::string field;
    };
    int Cost = 500;
    float CostScaleFactor = 0.05f;
    std::vector<Offer> offers;
};

class ShopContent {
  public:
    static ShopCatalogue Read(const ContentNode& shop);
    // The upgrade carrying `id`, or none.
    static const Upgrade* FindById(int id);
};

}  // namespace orvo
