#pragma once
// A POST of a retrying request's JSON body that carries the session token in its header (the
// body of the retrying requests never carries it).

#include <memory>
#include <string>

namespace engine {
class HttpOperation;
}

namespace framework {

class PostParameter;

std::shared_ptr<engine::HttpOperation> MakeSessionPost(const std::string& url, PostParameter& param);

}  // namespace framework
