#pragma once
// The fields of a multipart/form-data body, as the game's feedback sends them.

#include <string>
#include <string_view>
#include <vector>

namespace server {

struct FormPart {
    std::string name;
    std::string content;
    std::string fileName;
};

// Whether a Content-Type names a multipart form (any case, parameters after it).
bool IsMultipartForm(std::string_view contentType);

// The parts in body order. Throws BadRequest for a form without a boundary, a part without a
// name, or a body that does not end with the closing delimiter.
std::vector<FormPart> ParseMultipartForm(std::string_view contentType, std::string_view body);

}  // namespace server
