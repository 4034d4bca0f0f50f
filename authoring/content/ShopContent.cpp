/*
 * Turns the shop's content node into a ShopCatalogue and, on the way, adds the shop's own upgrades
 * to the shared ContentLibrary. Read notes how many upgrades the library holds, lets
 * UpgradeContent append the catalogue's, then checks that new tail against the older ones.
 * Upgrades from elsewhere must be loaded first, or the ID check has nothing to compare with. An
 * offer stores only an ID, which FindById looks up in the library.
 */
#include "authoring/content/ShopContent.h"

#include <algorithm>
#include <string>

#include "Scripts/Upgrades/Upgrade.h"
#include "authoring/content/ContentLibrary.h"
#include "authoring/content/UpgradeContent.h"

namespace orvo {

namespace {

// Every upgrade the shop file added must stay out of level-up offers and carry an ID of its own
// across the whole catalogue: the save file keys permanent upgrades by ID.
void CheckAddedUpgrades(const ContentNode& catalogue, size_t firstAdded) {
    const ContentLibrary& library = ContentLibrary::Get();
    const std::vector<const Upgrade*>& all = library.upgrades();
    const std::vector<const Upgrade*>& offered = library.offered();
    std::vector<ContentNode> entries = catalogue.Array("upgrades", true);
    // Pairs slot firstAdded + k with catalogue entry k, as the loader adds one upgrade per entry
    // in file order: with 40 loaded before, slot 42 is entry 2.
    for (size_t i = firstAdded; i < all.size() && i - firstAdded < entries.size(); ++i) {
        const ContentNode& entry = entries[i - firstAdded];
        const Upgrade* u = all[i];
        if (std::find(offered.begin(), offered.end(), u) != offered.end()) {
            entry.Fail("offered", "a shop upgrade must have \"offered\": false");
        }
        // Compares with older upgrades only; a repeat inside the catalogue is caught by
        // UpgradeContent's own ID set.
        for (size_t j = 0; j < firstAdded; ++j) {
            if (all[j]->ID == u->ID) {
                entry.Fail("ID", std::to_string(u->ID) + " is already the ID of '" +
                                     all[j]->UpgradeName + "' in upgrades.json");
                break;
            }
        }
    }
}

}  // namespace

ShopCatalogue ShopContent::Read(const ContentNode& shop) {
    shop.ExpectOnly({"Cost", "CostScaleFactor", "offers", "catalogue"});
    ShopCatalogue c;
    c.Cost = shop.Int("Cost", c.Cost, 1);
    c.CostScaleFactor = shop.Float("CostScaleFactor", c.CostScaleFactor, 0.0f, 10.0f);

    size_t firstAdded = ContentLibrary::Get().upgrades().size();
    ContentNode catalogue = shop.Object("catalogue");
    UpgradeContent::Load(catalogue);
    CheckAddedUpgrades(catalogue, firstAdded);

    for (const ContentNode& o : shop.Array("offers")) {
        o.ExpectOnly({"ID", "Cost", "CostScaleFactor"});
        ShopCatalogue::Offer offer;
        offer.id = o.Int("ID");
        // The shop-wide price read above is the fallback, so it has to be read before the offers.
        offer.Cost = o.Int("Cost", c.Cost, 1);
        offer.CostScaleFactor = o.Float("CostScaleFactor", c.CostScaleFactor, 0.0f, 10.0f);
        offer.field = o.file() + ": " + o.path() + ".ID";
        c.offers.push_back(std::move(offer));
    }
    return c;
}

const Upgrade* ShopContent::FindById(int id) {
    for (const Upgrade* u : ContentLibrary::Get().upgrades()) {
        if (u && u->ID == id) return u;
    }
    return nullptr;
}

}  // namespace orvo
