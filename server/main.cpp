#include "engine/core/log.h"

int main() {
    engine::Log::Info("herotown-server: nothing to serve yet");
    return 0;
}
