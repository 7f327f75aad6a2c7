#pragma once
// DataManagerBase<T>: the base of the game's data manager type T (see DataManagerCore). The first
// T to wake becomes Instance for the whole run; later ones remove themselves.

#include "framework/savepage/data_manager_core.h"

namespace framework {

template <typename T>
class DataManagerBase : public DataManagerCore {
public:
    static T* Instance() { return dynamic_cast<T*>(DataManagerCore::Current()); }
};

}  // namespace framework
