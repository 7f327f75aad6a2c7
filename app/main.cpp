#include "engine/core/log.h"

int main() {
    engine::Log::Info("herotown: nothing to run yet");
    return 0;
}
