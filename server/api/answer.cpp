/*
 * Builds the success and error answers, writing an integer "result" into both, and turns the body
 * into text.
 */
#include "server/api/answer.h"

namespace server {

ApiAnswer ApiAnswer::Result(int result, nlohmann::json fields) {
    ApiAnswer answer;
    // Anything but an object is dropped; "result" is set afterwards and replaces one among the
    // fields.
    answer.body = fields.is_object() ? std::move(fields) : nlohmann::json::object();
    answer.body["result"] = result;
    return answer;
}

ApiAnswer ApiAnswer::Error(int httpStatus, std::string message) {
    ApiAnswer answer;
    answer.httpStatus = httpStatus;
    answer.body = {{"result", results::kFailed}, {"message", std::move(message)}};
    return answer;
}

std::string ApiAnswer::Text() const {
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace server
