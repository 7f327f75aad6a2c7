#pragma once
// Awaiting an HTTP exchange of the shared client from a task: the task goes on (on the main
// thread) once the exchange has ended, however it ended.

#include <memory>

#include "engine/http/http_client.h"
#include "engine/routines/task.h"

namespace framework {

// Sends the request on the shared client and gives its answer.
engine::Task<engine::HttpResponse> SendAndWait(engine::HttpRequest request);

// The task that ends with an exchange already started.
engine::Task<engine::HttpResponse> WaitFor(std::shared_ptr<engine::HttpOperation> operation);

// The error text of an ended exchange in the manner of the older web call: the network error,
// or "HTTP <status>" for an answer outside 200..399; "" when it went through.
std::string WebErrorText(const engine::HttpResponse& response);

}  // namespace framework
