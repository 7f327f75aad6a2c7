#pragma once
// ModelBase<T>: a table-backed model singleton. The model loader drives every model through
// IModelBase: first each model's loadDataFile routine (reads its tables), then each parseData
// routine (builds the model from them). MakeAsFirstPlay sets a model up for a player without a
// save; by default it changes nothing.

#include "engine/routines/routine.h"
#include "framework/singleton/non_mono_singleton.h"

namespace framework {

class IModelBase {
public:
    virtual ~IModelBase() = default;
    virtual engine::Routine loadDataFile() = 0;
    virtual engine::Routine parseData() = 0;
};

template <typename T>
class ModelBase : public NonMonoSingleton<T>, public IModelBase {
public:
    engine::Routine loadDataFile() override = 0;
    engine::Routine parseData() override = 0;
    virtual void MakeAsFirstPlay() {}
};

}  // namespace framework
