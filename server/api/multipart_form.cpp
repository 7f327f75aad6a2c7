/*
 * Splits a multipart/form-data body into named parts. ParseMultipartForm takes the boundary from
 * the content type and walks the body from one delimiter to the next; ParsePartHeaders reads a
 * part's name and file name through the same ParseHeaderValue that reads the content type. A body
 * that breaks off or lacks a needed piece ends in BadRequest, and then no parts are returned, not
 * even those already read.
 */
#include "server/api/multipart_form.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "server/api/fields.h"

namespace server {
namespace {

constexpr size_t kMaxBoundaryBytes = 200;

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view Trim(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The first item of a header value ("form-data", "multipart/form-data") and its parameters
// (`; key=value` or `; key="quoted \" value"`), keys in lower case.
struct HeaderValue {
    // Kept in lower case for comparing; parameter values keep their case, which a boundary needs.
    std::string item;
    std::vector<std::pair<std::string, std::string>> parameters;

    // The first of repeated parameters wins, and key must be given in lower case.
    std::optional<std::string> Parameter(std::string_view key) const {
        for (const auto& [name, value] : parameters) {
            if (name == key) {
                return value;
            }
        }
        return std::nullopt;
    }
};

// Walks the parameters with i at the start of the next one. The text form-data; name="a;b";
// filename=x.png gives the item form-data, the name a;b and the filename x.png: a semicolon inside
// quotes does not split.
HeaderValue ParseHeaderValue(std::string_view text) {
    HeaderValue parsed;
    size_t semicolon = text.find(';');
    parsed.item = Lower(Trim(text.substr(0, semicolon)));
    size_t i = semicolon == std::string_view::npos ? text.size() : semicolon + 1;
    while (i < text.size()) {
        size_t equals = text.find_first_of("=;", i);
        if (equals == std::string_view::npos || text[equals] == ';') {
            i = equals == std::string_view::npos ? text.size() : equals + 1;
            continue;  // a parameter without a value says nothing here
        }
        std::string key = Lower(Trim(text.substr(i, equals - i)));
        i = equals + 1;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) {
            ++i;
        }
        std::string value;
        if (i < text.size() && text[i] == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // A backslash makes the next character literal, so an escaped quote does not end
                // the text: "a\"b" gives a"b.
                if (text[i] == '\\' && i + 1 < text.size()) {
                    ++i;
                }
                value += text[i];
            }
            if (i >= text.size()) {
                throw BadRequest("the form has an unterminated quoted text");
            }
            ++i;
            // Whatever stands between the closing quote and the next semicolon is skipped.
            size_t next = text.find(';', i);
            i = next == std::string_view::npos ? text.size() : next + 1;
        } else {
            size_t next = text.find(';', i);
            value = std::string(Trim(text.substr(i, next == std::string_view::npos ? next : next - i)));
            i = next == std::string_view::npos ? text.size() : next + 1;
        }
        parsed.parameters.emplace_back(std::move(key), std::move(value));
    }
    return parsed;
}

FormPart ParsePartHeaders(std::string_view headers) {
    FormPart part;
    bool named = false;
    while (!headers.empty()) {
        size_t end = headers.find("\r\n");
        std::string_view line = headers.substr(0, end);
        headers = end == std::string_view::npos ? std::string_view() : headers.substr(end + 2);
        size_t colon = line.find(':');
        if (colon == std::string_view::npos) {
            throw BadRequest("the form has a malformed part header");
        }
        if (Lower(Trim(line.substr(0, colon))) != "content-disposition") {
            continue;
        }
        HeaderValue disposition = ParseHeaderValue(line.substr(colon + 1));
        if (auto name = disposition.Parameter("name")) {
            part.name = *name;
            named = true;
        }
        part.fileName = disposition.Parameter("filename").value_or("");
    }
    // An empty name is accepted, a missing one is not.
    if (!named) {
        throw BadRequest("the form has a part without a name");
    }
    return part;
}

}  // namespace

bool IsMultipartForm(std::string_view contentType) {
    // Cut before the first semicolon, so a malformed parameter cannot make this test throw.
    return ParseHeaderValue(contentType.substr(0, contentType.find(';'))).item == "multipart/form-data";
}

std::vector<FormPart> ParseMultipartForm(std::string_view contentType, std::string_view body) {
    std::optional<std::string> boundary = ParseHeaderValue(contentType).Parameter("boundary");
    if (!boundary || boundary->empty() || boundary->size() > kMaxBoundaryBytes) {
        throw BadRequest("the form has no usable boundary");
    }
    const std::string delimiter = "--" + *boundary;
    // The line break before a delimiter belongs to the delimiter, so it is not stored as the end
    // of the part's content.
    const std::string closing = "\r\n" + delimiter;
    size_t pos = 0;
    if (body.substr(0, delimiter.size()) != delimiter) {
        pos = body.find(closing);
        if (pos == std::string_view::npos) {
            throw BadRequest("the form has no parts");
        }
        // Skips the line break so that pos stands on the delimiter, as it does when the body opens
        // with one; any text before it is ignored.
        pos += 2;
    }
    pos += delimiter.size();

    std::vector<FormPart> parts;
    while (true) {
        // Each round starts with pos just behind a delimiter, at most at the body's end, so substr
        // cannot throw here. Two dashes in this place end the form, and anything after them is
        // ignored.
        if (body.substr(pos, 2) == "--") {
            return parts;
        }
        while (pos < body.size() && (body[pos] == ' ' || body[pos] == '\t')) {
            ++pos;
        }
        if (body.substr(pos, 2) != "\r\n") {
            throw BadRequest("the form is cut short");
        }
        pos += 2;
        size_t contentStart = 0;
        std::string_view headers;
        // A part without headers has its blank line right here; searching for the double line
        // break would run on into the content. ParsePartHeaders then refuses the part for having
        // no name.
        if (body.substr(pos, 2) == "\r\n") {
            contentStart = pos + 2;
        } else {
            size_t headersEnd = body.find("\r\n\r\n", pos);
            if (headersEnd == std::string_view::npos) {
                throw BadRequest("the form is cut short");
            }
            headers = body.substr(pos, headersEnd - pos);
            contentStart = headersEnd + 4;
        }
        size_t next = body.find(closing, contentStart);
        if (next == std::string_view::npos) {
            throw BadRequest("the form is cut short");
        }
        FormPart part = ParsePartHeaders(headers);
        part.content = std::string(body.substr(contentStart, next - contentStart));
        parts.push_back(std::move(part));
        pos = next + closing.size();
    }
}

}  // namespace server
