#pragma once
// Fails a test on an error the engine log took while no LogCapture was alive: a test that expects
// an error declares it by capturing the log around it (engine::LogCapture) and checking the line.

namespace testing_support {

// Adds the listener to GoogleTest's listeners (the test mains call it once).
void InstallUnexpectedErrorListener();

}  // namespace testing_support
