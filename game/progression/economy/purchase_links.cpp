/*
 * Keeps the one shared set of links, built on first use.
 */
#include "game/progression/economy/purchase_links.h"

namespace game {

PurchaseLinks& PurchaseLinks::Links() {
    static PurchaseLinks links;
    return links;
}

}  // namespace game
