/*
 * Feeds hand-written request targets and multipart bodies straight to the server's parsers, with
 * no server running. Good input must come back decoded and in its original order, and malformed
 * input must raise BadRequest instead of giving a partial result.
 */
#include <gtest/gtest.h>

#include "server/api/fields.h"
#include "server/api/multipart_form.h"
#include "server/api/request_target.h"

namespace {

using server::BadRequest;
using server::ParseMultipartForm;
using server::ParseTarget;

TEST(RequestTarget, PathAndQueryAreDecodedAndAMalformedEscapeIsRefused) {
    // An escaped %2B stays a plus while a bare plus becomes a space, so decoding must come after
    // splitting. The empty piece between the two ampersands is dropped, and "flag" without an
    // equals sign gets an empty value.
    server::RequestTarget target =
        ParseTarget("/sign/checkin?access_id=a%2Bb&nick=two+words&&flag&x=%E2%82%AC");
    EXPECT_EQ(target.path, "/sign/checkin");
    using Query = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(target.query,
              (Query{{"access_id", "a+b"}, {"nick", "two words"}, {"flag", ""}, {"x", "\xE2\x82\xAC"}}));
    EXPECT_EQ(ParseTarget("/dev%2Fvoc/").path, "/dev/voc/");
    // The escapes have no digit, one digit, or digits that are not hexadecimal, in the query and
    // in the path.
    for (const char* bad : {"/a?x=%", "/a?x=%4", "/a?x=%zz", "/a%g0"}) {
        EXPECT_THROW(ParseTarget(bad), BadRequest) << bad;
    }
}

TEST(MultipartForm, PartsComeInOrderWithTheirNamesAndFileNames) {
    // The text before the first delimiter is skipped, and header names match in either case. The
    // zero byte is added as a counted string because a literal would end there.
    const std::string body =
        "preamble\r\n--XyZ\r\nContent-Disposition: form-data; name=\"json\"\r\n\r\n{\"a\":1}\r\n"
        "--XyZ\r\ncontent-disposition: form-data; name=\"data\"; filename=\"a \\\"b\\\".bin\"\r\n"
        "Content-Type: application/octet-stream\r\n\r\n" +
        std::string(1, '\0') + "\r\n--X\r\n--XyZ--\r\n";
    std::vector<server::FormPart> parts = ParseMultipartForm("Multipart/Form-Data; boundary=\"XyZ\"",
                                                             std::string_view(body.data(), body.size()));
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].name, "json");
    EXPECT_EQ(parts[0].content, "{\"a\":1}");
    EXPECT_EQ(parts[1].name, "data");
    EXPECT_EQ(parts[1].fileName, "a \"b\".bin");
    // The length 6 is given because the content starts with a zero byte.
    EXPECT_EQ(parts[1].content, std::string("\x00\r\n--X", 6)) << "a near-delimiter stays content";
    EXPECT_TRUE(server::IsMultipartForm("multipart/form-data; boundary=x"));
    EXPECT_FALSE(server::IsMultipartForm("application/json"));
}

TEST(MultipartForm, MalformedFormsAreRefused) {
    // The expected error is the same for every row, so the label tells which one failed.
    const struct {
        const char* what;
        const char* contentType;
        std::string body;
    } cases[] = {
        {"no boundary", "multipart/form-data", "--b\r\n\r\nx\r\n--b--"},
        {"no delimiter", "multipart/form-data; boundary=b", "nothing here"},
        {"cut short", "multipart/form-data; boundary=b",
         "--b\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nx"},
        {"part without a name", "multipart/form-data; boundary=b",
         "--b\r\nContent-Type: text/plain\r\n\r\nx\r\n--b--"},
        {"unterminated quote", "multipart/form-data; boundary=b",
         "--b\r\nContent-Disposition: form-data; name=\"a\r\n\r\nx\r\n--b--"},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(ParseMultipartForm(c.contentType, c.body), BadRequest) << c.what;
    }
}

}  // namespace
