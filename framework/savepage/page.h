#pragma once
// The records one save page holds: the primary record, then the others in their fixed order.
// A page names the live record instances, so loading a page fills the game's state directly and
// saving reads it.

#include <vector>

#include "framework/save/status.h"

namespace framework {

struct Page {
    Status* Primary = nullptr;
    std::vector<Status*> Slave;
};

}  // namespace framework
