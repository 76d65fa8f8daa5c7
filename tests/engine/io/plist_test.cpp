/*
 * Checks that property list XML becomes a tree of typed values and that broken input becomes an
 * error value instead of an exception. The tests parse a string or load a file through the Files
 * search folders, then read the result with accessors that return a default or an empty result
 * when the type does not fit. The engine log is shared state, so it is emptied before each test
 * and its records are counted to check what a failed parse reports.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "support/TempFolder.h"

using engine::Log;
using engine::Plist;
using engine::PlistValue;
using Type = PlistValue::Type;

namespace {

// Wraps a body in the usual header and root element, so each case shows only the part it is about.
std::string document(const std::string& body) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">)" +
           body + "</plist>\n";
}

class PlistTest : public ::testing::Test {
  protected:
    // The echo is off because many cases provoke log lines on purpose; the records are still kept
    // and counted.
    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
    }
    void TearDown() override { Log::setEcho(true); }
};

TEST_F(PlistTest, ReadsEveryValueType) {
    const PlistValue root = Plist::parse(document(R"(
<dict>
  <key>maxParticles</key><integer>200</integer>
  <key>negative</key><integer> -42 </integer>
  <key>big</key><integer>9007199254740993</integer>
  <key>duration</key><real>-1</real>
  <key>angle</key><real>90.5</real>
  <key>exp</key><real>1e-3</real>
  <key>textureFileName</key><string>snow flake (1).png</string>
  <key>blank</key><string>  two  spaces </string>
  <key>escaped</key><string>a &lt;b&gt; &amp; &#x263A;</string>
  <key>cdata</key><string><![CDATA[<raw>]]></string>
  <key>empty</key><string/>
  <key>yes</key><true/>
  <key>no</key><false/>
  <key>bytes</key><data>
    AAEC
    /w==
  </data>
  <key>when</key><date>2024-05-01T12:00:00Z</date>
  <key>list</key><array><integer>1</integer><string>two</string><array/></array>
  <key>nested</key><dict><key>inner</key><real>0.25</real></dict>
</dict>)"));
    // An error value carries its reason in text(), so a failed parse prints why. The lookups below
    // need a dictionary.
    ASSERT_EQ(root.type(), Type::Dict) << root.text();
    struct Case {
        const char* key;
        Type type;
        double number;
        std::string text;
    };
    // Every accessor is checked on every row: number() is 0 for text, 1 for true, and text() is
    // empty for numbers. Spaces around an integer are dropped, but those inside a string are kept.
    // The character reference 263A becomes the three UTF-8 bytes e2 98 ba.
    const std::vector<Case> cases = {
        {"maxParticles", Type::Integer, 200, ""},
        {"negative", Type::Integer, -42, ""},
        {"duration", Type::Real, -1, ""},
        {"angle", Type::Real, 90.5, ""},
        {"exp", Type::Real, 0.001, ""},
        {"textureFileName", Type::String, 0, "snow flake (1).png"},
        {"blank", Type::String, 0, "  two  spaces "},
        {"escaped", Type::String, 0, "a <b> & \xe2\x98\xba"},
        {"cdata", Type::String, 0, "<raw>"},
        {"empty", Type::String, 0, ""},
        {"yes", Type::Bool, 1, ""},
        {"no", Type::Bool, 0, ""},
        {"when", Type::Date, 0, "2024-05-01T12:00:00Z"},
    };
    for (const Case& c : cases) {
        const PlistValue* value = root.find(c.key);
        // Stops here if the key is missing, since the next lines use the pointer.
        ASSERT_NE(value, nullptr) << c.key;
        EXPECT_EQ(value->type(), c.type) << c.key;
        EXPECT_EQ(value->number(), c.number) << c.key;
        EXPECT_EQ(value->text(), c.text) << c.key;
    }
    // This is 2^53 + 1, which a double cannot hold, so it is read as an integer and kept out of
    // the table that compares doubles.
    EXPECT_EQ(root.find("big")->integerValue(), 9007199254740993);
    EXPECT_TRUE(root.find("yes")->boolValue());
    // Line breaks and indentation inside the data are skipped: AAEC gives 0, 1, 2 and /w== gives
    // the single byte ff.
    EXPECT_EQ(root.find("bytes")->bytes(), (PlistValue::Data{0, 1, 2, 0xff}));
    const PlistValue::Array& list = root.find("list")->items();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].integerValue(), 1);
    EXPECT_EQ(list[1].text(), "two");
    EXPECT_EQ(list[2].type(), Type::Array);
    EXPECT_EQ(root.find("nested")->find("inner")->number(), 0.25);
    EXPECT_EQ(root.find("absent"), nullptr);
    // A successful parse logs nothing.
    EXPECT_EQ(Log::records().size(), 0u);
}

TEST_F(PlistTest, NumbersStoredAsStringsReadAsNumbers) {
    const PlistValue root = Plist::parse(
        document("<dict><key>a</key><string>0.5</string><key>b</key><string>wide</string>"
                 "<key>c</key><string>nan</string><key>d</key><string>true</string></dict>"));
    EXPECT_EQ(root.find("a")->number(), 0.5);
    // The argument is the fallback for text that is not a number. "nan" counts as such too,
    // although common number parsers accept it.
    EXPECT_EQ(root.find("b")->number(7), 7);
    EXPECT_EQ(root.find("c")->number(7), 7);
    EXPECT_TRUE(root.find("d")->boolValue());
    // The text is read as 0.5 and the fraction is dropped.
    EXPECT_EQ(root.find("a")->integerValue(), 0);
    // Wrong-type lookups are empty, never a throw.
    EXPECT_TRUE(root.find("a")->items().empty());
    EXPECT_TRUE(root.find("a")->entries().empty());
    EXPECT_EQ(root.find("a")->find("x"), nullptr);
    EXPECT_TRUE(root.bytes().empty());
}

TEST_F(PlistTest, BareRootValuesAndDuplicateKeys) {
    EXPECT_EQ(Plist::parse(document("<array><true/></array>")).items().size(), 1u);
    EXPECT_EQ(Plist::parse(document("<string>x</string>")).text(), "x");
    const PlistValue twice =
        Plist::parse(document("<dict><key>k</key><integer>1</integer><key>k</key>"
                              "<integer>2</integer></dict>"));
    // The later of two equal keys wins.
    EXPECT_EQ(twice.find("k")->integerValue(), 2);
    EXPECT_EQ(Plist::parse(document("<data></data>")).bytes().size(), 0u);
    // Padding is optional. Two digits carry 12 bits, of which the first 8 make the letter A; QUI=
    // carries 18 bits and makes two bytes.
    EXPECT_EQ(Plist::parse(document("<data>QQ</data>")).bytes(), (PlistValue::Data{'A'}));
    EXPECT_EQ(Plist::parse(document("<data>QUI=</data>")).bytes(), (PlistValue::Data{'A', 'B'}));
}

TEST_F(PlistTest, MalformedInputGivesAnErrorAndOneLogLine) {
    const std::string good = document("<dict><key>a</key><integer>1</integer></dict>");
    // A thousand arrays are opened and none closed, so the result has to be an error, and reaching
    // it must not exhaust the stack.
    std::string deep = "<plist>";
    for (int i = 0; i < 1000; ++i) {
        deep += "<array>";
    }
    // Each input breaks one rule. 1e999 is beyond the range of a double, and 99999999999999999999
    // is beyond 64 bits. In QUJDR the first four digits make three bytes, and the fifth carries
    // only 6 bits, too few for another.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"not xml", "\x89PNG\r\n"},
        {"truncated", good.substr(0, good.size() / 2)},
        {"truncated inside a tag", good.substr(0, good.find("<integer>") + 4)},
        {"unclosed", "<plist><dict><key>a</key><integer>1</integer>"},
        {"wrong root", "<dict><key>a</key><integer>1</integer></dict>"},
        {"empty plist", "<plist></plist>"},
        {"value without key", document("<dict><integer>1</integer></dict>")},
        {"key without value", document("<dict><key>a</key></dict>")},
        {"bad integer", document("<integer>12x</integer>")},
        {"integer overflow", document("<integer>99999999999999999999</integer>")},
        {"empty integer", document("<integer></integer>")},
        {"bad real", document("<real>one</real>")},
        {"infinite real", document("<real>1e999</real>")},
        {"bad base64", document("<data>A*==</data>")},
        {"base64 after padding", document("<data>QQ==QQ</data>")},
        {"lone base64 digit", document("<data>QUJDR</data>")},
        {"unknown element", document("<float>1</float>")},
        {"element in string", document("<string>a<b/></string>")},
        {"element in key", document("<dict><key><b/></key><true/></dict>")},
        {"true with content", document("<true>1</true>")},
        {"error deep inside", document("<array><dict><key>k</key><real>x</real></dict></array>")},
        {"deep nesting", deep},
    };
    for (const auto& [what, xml] : cases) {
        // Needed for each case, as the counts below expect just this parse's line.
        Log::clear();
        // The second argument is the name that appears in the log line.
        const PlistValue value = Plist::parse(xml, "Test.plist");
        EXPECT_TRUE(value.isError()) << what;
        EXPECT_FALSE(value.text().empty()) << what;
        EXPECT_EQ(Log::count("Plist Test.plist could not be read"), 1u) << what;
        // Together with the count above this means one line in total, even when the fault lies
        // several levels deep and each level passes the error on.
        EXPECT_EQ(Log::records().size(), 1u) << what;
    }
}

TEST_F(PlistTest, LoadsThroughTheSearchPaths) {
    test::TempFolder folder;
    // The name has a space and parentheses, which must reach the file system unchanged.
    folder.write("Particle (1).plist", document("<dict><key>a</key><real>2</real></dict>"));
    engine::Files& files = engine::Files::instance();
    const std::vector<std::string> saved = files.searchPaths();
    files.setSearchPaths({folder.path()});
    // The loaded tree is a temporary that lives to the end of this statement, so the pointer from
    // find is used within it and not kept.
    EXPECT_EQ(Plist::load("Particle (1).plist").find("a")->number(), 2);
    // A missing file gives the same kind of error value and log line as broken content, with its
    // own reason at the end.
    const PlistValue missing = Plist::load("missing.plist");
    EXPECT_TRUE(missing.isError());
    EXPECT_EQ(Log::count("Plist missing.plist could not be read: file not found"), 1u);
    files.setSearchPaths(saved);
}

}  // namespace
