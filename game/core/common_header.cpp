/*
 * Builds the constants objects inside one function-local static, so the first call to either
 * accessor constructs them together, thread-safely, and the returned references stay valid
 * afterwards.
 */
#include "game/core/common_header.h"

namespace game {

// Members are built in declaration order.
struct CommonHeader::Objects {
    CommonHeader_ChallengeTower Tower;
    CommonHeader_Products Products;
};

const CommonHeader::Objects& CommonHeader::Built() {
    static const Objects objects;
    return objects;
}

const CommonHeader_ChallengeTower& CommonHeader::Tower() {
    return Built().Tower;
}
const CommonHeader_Products& CommonHeader::Products() {
    return Built().Products;
}

}  // namespace game
