#pragma once
// All guarded numbers in one include.

#include "framework/values/sec_value_bitwise.h"
#include "framework/values/sec_value_double.h"
#include "framework/values/sec_value_float.h"
#include "framework/values/sec_value_int32.h"
#include "framework/values/sec_value_int64.h"
