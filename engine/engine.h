#pragma once
// Everything a game script needs from the engine core.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/routines/jobs.h"
#include "engine/routines/routine.h"
#include "engine/routines/task.h"
#include "engine/runtime/application.h"
#include "engine/runtime/main_thread.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/find.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
