/*
 * Tests how pictures are loaded, shared, measured and drawn from SVG and PNG data. The file-based
 * tests write small SVGs into a temporary folder and compare serials to tell a shared picture from
 * a fresh read. The in-memory tests hand text or bytes to Picture::FromData and watch the kind,
 * size, pixels and captured log. A table checks ReadPlainSvgSize on its own, where nullopt hands
 * the decision to the full parser.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Picture.hpp"
#include "platform/render/SvgHeader.hpp"
#include "support/LogCapture.hpp"

namespace dw::test {
namespace {

// The width grows with the index so that each file can be told apart by size: index 0 gives 8 x 4,
// index 100 gives 108 x 4.
std::string WriteSvg(const std::filesystem::path& dir, int index) {
  const std::filesystem::path path = dir / ("picture_" + std::to_string(index) + ".svg");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before its path is returned.
  std::ofstream(path) << "<svg xmlns='http://www.w3.org/2000/svg' width='" << 8 + index
                      << "' height='4'><rect width='4' height='4' fill='red'/></svg>";
  return path.string();
}

class ImageLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder, so tests of this fixture run in parallel
    // processes do not remove each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("dashwell_picture_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(ImageLoading, APictureLetGoOfIsStillSharedUntilManyOthersHaveBeenLoaded) {
  const std::string coin = WriteSvg(dir_, 0);
  uint64_t serial = 0;
  {
    // Lives only inside this block: the equal serial afterwards then shows that something other
    // than the test kept the picture.
    const auto first = Picture::Load(coin);
    ASSERT_EQ(first->kind(), Picture::Kind::Svg);
    EXPECT_EQ(first->size(), (PixelSize{8, 4}));
    serial = first->serial();
  }
  // A reward flight's icon comes back moments after the last flight let go of it: no second read.
  EXPECT_EQ(Picture::Load(coin)->serial(), serial);

  // Enough other pictures push it out, so memory stays bounded; it is then read again, the same picture.
  for (int i = 1; i <= 100; ++i) EXPECT_EQ(Picture::Load(WriteSvg(dir_, i))->size().width, 8 + i);
  const auto reread = Picture::Load(coin);
  EXPECT_NE(reread->serial(), serial);
  EXPECT_EQ(reread->size(), (PixelSize{8, 4}));
}

// A viewBox alone gives the size from its last two numbers, so '-4,-4 40.5 20' reads as 40.5 x 20.
// With just a width beside it the result is nullopt, not a mix of the two.
TEST(SvgHeader, PlainSizesAreReadOffTheRootTagAndAnythingElseIsLeftToTheParser) {
  struct Case {
    const char* document;
    std::optional<SvgSize> size;
  };
  const Case cases[] = {
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"28\" viewBox=\"0 0 32 14\">", SvgSize{64, 28}},
      {"\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- drawn for the city -->\n<!DOCTYPE svg>\n<svg\n  height = '7.5px' "
       "width='12'>",
       SvgSize{12, 7.5}},
      {"<svg viewBox='-4,-4 40.5 20'><rect/></svg>", SvgSize{40.5, 20}},
      // Units, percentages, exponents, entities, half a size, doctype definitions, another root: the parser decides.
      {"<svg width='2em' height='10'>", std::nullopt},
      {"<svg width='100%' height='100%' viewBox='0 0 8 8'>", std::nullopt},
      {"<svg width='1e2' height='10'>", std::nullopt},
      {"<svg width='&w;' height='10'>", std::nullopt},
      {"<svg width='10' viewBox='0 0 8 8'>", std::nullopt},
      {"<!DOCTYPE svg [<!ENTITY w '9'>]><svg width='9' height='9'>", std::nullopt},
      {"<svgx width='9' height='9'>", std::nullopt},
      {"<html><svg width='9' height='9'>", std::nullopt},
      {"<svg width='9' height='9'", std::nullopt},
      {"<svg width=9 height=9>", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) {
    const std::optional<SvgSize> read = ReadPlainSvgSize(c.document);
    // Stops the test on a mismatch, so past the continue both optionals are known to hold a value
    // and can be dereferenced.
    ASSERT_EQ(read.has_value(), c.size.has_value()) << c.document;
    if (!read) continue;
    EXPECT_DOUBLE_EQ(read->width, c.size->width) << c.document;
    EXPECT_DOUBLE_EQ(read->height, c.size->height) << c.document;
  }
}

TEST(SvgImage, AnSvgIsParsedWhenFirstDrawnAndABrokenBodyDrawsTheChecker) {
  std::vector<uint8_t> rgba;
  const auto red = Picture::FromData(
      "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='2'>"
      "<rect width='4' height='2' fill='#ff0000'/></svg>",
      "red");
  ASSERT_EQ(red->kind(), Picture::Kind::Svg);
  EXPECT_EQ(red->size(), (PixelSize{4, 2}));
  // Rasterize returns the size it drew and fills rgba with four bytes a pixel, so indices 0, 1 and
  // 3 are the red, green and alpha of the top left pixel.
  ASSERT_EQ(red->Rasterize({8, 4}, rgba), (PixelSize{8, 4}));
  EXPECT_EQ(rgba[0], 255);
  EXPECT_EQ(rgba[1], 0);
  EXPECT_EQ(rgba[3], 255);

  // The size was plain, the rest is not a document: found out, and logged, at the first drawing.
  LogCapture log;
  // The root tag is complete and only the body is cut off, so the size can be known before
  // anything notices the damage.
  const auto broken = Picture::FromData("<svg width='4' height='4'><rect", "broken");
  EXPECT_EQ(broken->size(), (PixelSize{4, 4}));
  EXPECT_EQ(log.Count("cannot read SVG image 'broken'"), 0);
  ASSERT_EQ(broken->Rasterize({8, 8}, rgba), (PixelSize{8, 8}));
  EXPECT_EQ(log.Count("cannot read SVG image 'broken'"), 1);
  EXPECT_EQ(rgba[0], 255);  // magenta corner of the checker
  EXPECT_EQ(rgba[1], 0);
  EXPECT_EQ(rgba[2], 255);
  // Drawing the broken picture again must not log again, hence the count of 1 after two calls.
  broken->Rasterize({8, 8}, rgba);
  EXPECT_EQ(log.Count("cannot read SVG image"), 1);

  // A size in units goes to the parser at once; what is no document at all is the checker from the start.
  const auto inEm = Picture::FromData("<svg xmlns='http://www.w3.org/2000/svg' width='2em' height='3em'/>", "em");
  EXPECT_EQ(inEm->kind(), Picture::Kind::Svg);
  // How many pixels an em makes is up to the parser, so the test asks only for more than the bare
  // number 2.
  EXPECT_GT(inEm->size().width, 2);
  // The body is cut off as in 'broken', but the em width rules out the plain header read. The
  // parser therefore runs inside FromData, and the failure shows in the kind at once.
  EXPECT_EQ(Picture::FromData("<svg width='4em' height='4'><rect", "garbled")->kind(), Picture::Kind::Missing);
  EXPECT_EQ(Picture::FromData("plain text", "text")->kind(), Picture::Kind::Missing);
  EXPECT_EQ(log.Count("cannot read SVG image 'garbled'"), 1);
}

TEST_F(ImageLoading, AnAbsentFileGivesTheChecker) {
  LogCapture log;
  // Load returns a picture object even for an absent file, which is why the result is dereferenced
  // without a check.
  EXPECT_EQ(Picture::Load((dir_ / "absent.svg").string())->kind(), Picture::Kind::Missing);
  EXPECT_TRUE(log.Contains("cannot read image"));
}

// A one-pixel PNG, and the same file with its header claiming a picture of 20000 x 20000 (1.6 GB decoded).
const std::string kOnePixelPng(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08\x06\x00"
    "\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x78\xda\x63\x64\x60\xf8\x5f\x0f\x00\x02\x87\x01\x80"
    "\xeb\x47\xba\x92\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    70);

// Takes the bytes by value, so the caller's PNG stays intact. After the 8-byte signature come the
// chunk's length and type, 4 bytes each, which puts the width at offset 16 and the height at 20.
// Both are big-endian: 20000 is 0x4E20, written as 00 00 4E 20.
std::string Declaring(std::string png, uint32_t width, uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(height >> (24 - 8 * i));
  }
  return png;
}

TEST(PngImage, APictureDeclaringMoreThanTheGameShowsIsRefusedBeforeDecoding) {
  LogCapture log;
  // The unaltered bytes must decode first; otherwise the refusals below could come from a bad
  // sample instead of the declared size.
  const auto pixel = Picture::FromData(kOnePixelPng, "pixel");
  ASSERT_EQ(pixel->kind(), Picture::Kind::Bitmap);
  EXPECT_EQ(pixel->size(), (PixelSize{1, 1}));
  // 1 x 5000 holds only 5000 pixels, so it tests a limit on one side rather than on area;
  // 0xffffffff would turn into -1 in a signed 32-bit integer.
  for (const auto& [width, height] : {std::pair<uint32_t, uint32_t>{20000, 20000}, {1, 5000}, {0xffffffffu, 1}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    EXPECT_EQ(Picture::FromData(Declaring(kOnePixelPng, width, height), "huge")->kind(), Picture::Kind::Missing);
  }
  // The altered header no longer matches its checksum, so a decoding error could also end in
  // Missing. The log tells the two apart: three refusals by size, no attempt to decode.
  EXPECT_EQ(log.Count("PNG image 'huge' declares"), 3);
  EXPECT_FALSE(log.Contains("cannot decode"));
}

TEST_F(ImageLoading, OneFileIsOnePictureHoweverItsPathIsSpelt) {
  const std::string coin = WriteSvg(dir_, 7);
  // The returned pointer is gone after this statement, so the comparisons below need the picture
  // to be kept as well as found under another spelling.
  const uint64_t serial = Picture::Load(coin)->serial();
  const std::string folder = dir_.string();
  EXPECT_EQ(Picture::Load(folder + "/./picture_7.svg")->serial(), serial);
  EXPECT_EQ(Picture::Load(folder + "//picture_7.svg")->serial(), serial);
  // Climbs to the parent and back into the same folder, so the '..' step has to be resolved, not
  // just a dot or doubled slash dropped.
  EXPECT_EQ(Picture::Load(folder + "/../" + dir_.filename().string() + "/picture_7.svg")->serial(), serial);
}

}  // namespace
}  // namespace dw::test
