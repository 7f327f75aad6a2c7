#include "framework/save/zr_binary_stream.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using framework::MemoryStream;
using framework::ZrBinaryStream;

TEST(ZrBinaryStreamTest, WritesAndReadsLittleEndian) {
    MemoryStream stream;
    ZrBinaryStream writer(stream, 4);
    EXPECT_EQ(writer.LocalVersion(), 4);
    writer.Write(int32_t{258});
    writer.Write(int64_t{-3});
    writer.Write(1.5f);
    writer.Write(-2.25);
    EXPECT_EQ(std::vector<uint8_t>(stream.Bytes().begin(), stream.Bytes().begin() + 4),
              (std::vector<uint8_t>{2, 1, 0, 0}));
    stream.SetPosition(0);
    ZrBinaryStream reader(stream, 0);
    EXPECT_EQ(reader.ReadInt32(), 258);
    EXPECT_EQ(reader.ReadInt64(), -3);
    EXPECT_EQ(reader.ReadSingle(), 1.5f);
    EXPECT_EQ(reader.ReadDouble(), -2.25);
}

TEST(ZrBinaryStreamTest, MissingBytesReadAsZero) {
    MemoryStream stream(std::vector<uint8_t>{0x34, 0x12});
    ZrBinaryStream reader(stream, 0);
    EXPECT_EQ(reader.ReadInt32(), 0x1234);
    EXPECT_EQ(reader.ReadInt64(), 0);
}

}  // namespace
