/*
 * Checks the stored image of a component: a signature, class name and component name, property
 * records, children, and a tail of the class's own. Sample supplies the properties, and ImageOf
 * and Read turn it into bytes and back through an Archive. Expected images are spelled out byte by
 * byte, either in kFullImage or through ImageWith, which wraps given records in a valid frame.
 * Reading looks the class up by name, so the fixture registers Sample before each test.
 */
#include "platform/archive.h"
#include "platform/brush.h"
#include "platform/clipboard.h"
#include "platform/component_image.h"
#include "platform/pen.h"
#include "platform/properties.h"
#include "support/failure.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace korvitan {
namespace {

// Lengths and tags are written as octal escapes, which end by themselves.
using namespace std::string_literals;

std::string ImageOf(TComponent& component) {
    QByteArray bytes;
    Archive archive = Archive::Writing(bytes);
    WriteComponent(archive, component);
    return bytes.toStdString();
}

// Read and ImageOf also serve Sample's Inner property, so a nested component passes through an
// archive of its own.
std::unique_ptr<TComponent> Read(QByteArrayView image) {
    Archive archive = Archive::Reading(image);
    std::unique_ptr<TComponent> component = ReadComponent(archive);
    EXPECT_EQ(archive.Remaining(), 0U);
    return component;
}

/// Has a property of every kind.
class Sample : public TComponent {
    Q_OBJECT

public:
    static constexpr std::string_view kClassName = "Sample";

    bool On = false;
    int Size = 0;
    TPen Pen;
    // Differs from TBrush{} on purpose of the tests: it tells a brush set by the constructor from
    // one reset by reading.
    TBrush Brush = kClearBrush;
    uint8_t State = 1;
    std::unique_ptr<TComponent> Inner;
    int Tail = 0x1234;
    int TailWhenLoaded = 0;

    std::string_view ClassName() const override { return kClassName; }

    void PublishProperties(Properties& properties) override {
        // Without a default the value is stored even when false, as the record On with tag 8 in
        // the image of a fresh Sample shows.
        properties.Boolean("On", On, std::nullopt);
        properties.Integer("Size", Size, {.Default = 0, .Min = -200, .Max = 100000});
        properties.Pen("Pen", Pen);
        properties.Brush("Brush", Brush);
    }

    void DefineProperties(Properties& properties) override {
        TComponent::DefineProperties(properties);
        properties.RawByte("State", State);
        // A missing Inner is stored as a block of length zero, and an empty block makes it null
        // again. Otherwise the block is a complete image with its own signature.
        properties.Binary(
            "Inner", [this](QByteArrayView block) { Inner = block.isEmpty() ? nullptr : Read(block); },
            [this] { return Inner ? QByteArray::fromStdString(ImageOf(*Inner)) : QByteArray(); });
    }

    void Transfer(Archive& tail) override { tail.Int16(Tail); }
    // Keeps what Tail held at this moment, which shows whether the tail had been read before
    // Loaded ran.
    void Loaded() override { TailWhenLoaded = Tail; }
};

// The first zero byte after the records ends the property list and the second ends the children;
// 34 12 is Sample's initial Tail. Arguments that contain zero bytes need the s suffix, or the
// conversion from a plain literal would cut them off at the first one.
std::string ImageWith(const std::string& records, const std::string& children = "") {
    return "TPF0\6Sample\0"s + records + '\0' + children + "\0\x34\x12"s;
}

// A component of another class makes the cast throw. The reference borrows from the pointer, so
// with a temporary it may be used only within the same full expression.
Sample& AsSample(const std::unique_ptr<TComponent>& component) {
    return dynamic_cast<Sample&>(*component);
}

class ComponentImage : public testing::Test {
protected:
    ComponentImage() { RegisterClasses<Sample>(); }
};

// A record is a length, a name, a tag and a value. Tags 2, 3 and 4 precede integers of one, two
// and four bytes, 7 a name, 8 and 9 are false and true, and octal 12 starts a block with a
// four-byte length. State is the exception: its raw byte follows the name without a tag. Left
// holds 0x0118, or 280.
const std::string kFullImage = "TPF0\6Sample\3One"
                               "\2On\11"
                               "\11Pen.Color\7\5clRed"
                               "\10Pen.Mode\7\5pmXor"
                               "\11Pen.Style\7\5psDot"
                               "\11Pen.Width\2\3"
                               "\13Brush.Color\4\x56\x34\x12\0"
                               "\13Brush.Style\7\7bsCross"
                               "\4Left\3\x18\1"
                               "\5State\0"
                               "\5Inner\12\0\0\0\0"
                               "\0\0\7\0"s;

TEST_F(ComponentImage, IsReadAndWrittenByteForByte) {
    const auto component = Read(kFullImage);
    const Sample& sample = AsSample(component);
    EXPECT_EQ(sample.Name, "One");
    EXPECT_TRUE(sample.On);
    EXPECT_EQ(sample.Pen, (TPen{TColor::clRed, TPenMode::pmXor, TPenStyle::psDot, 3}));
    EXPECT_EQ(sample.Brush, (TBrush{TColor{0x123456}, TBrushStyle::bsCross}));
    EXPECT_EQ(sample.State, 0);
    // The image ends in 7 and 0, so 7 here means that Transfer ran before Loaded.
    EXPECT_EQ(sample.TailWhenLoaded, 7);
    EXPECT_EQ(ImageOf(*component), kFullImage);
}

TEST_F(ComponentImage, DefaultsAreLeftOutAndComeBack) {
    Sample fresh;
    // Defaults are judged against TBrush{}, not against what the constructor set, so the clear
    // style is written although nobody changed it.
    EXPECT_EQ(ImageOf(fresh), ImageWith("\2On\10\13Brush.Style\7\7bsClear\5State\1\5Inner\12\0\0\0\0"s));
    EXPECT_EQ(AsSample(Read(ImageOf(fresh))).Brush, kClearBrush);
    // An image without brush records means the default brush, so reading must reset the property
    // instead of leaving kClearBrush in place.
    EXPECT_EQ(AsSample(Read(ImageWith(""))).Brush, TBrush{}) << "the constructor's brush shows through";
}

TEST_F(ComponentImage, IntegerTakesTheSmallestTag) {
    // The tag depends on the signed range: 127 fits one byte, but 128 would read back as -128
    // there and so takes two, 80 00.
    const std::pair<int, std::string> cases[] = {
        {127, "\2\x7F"s},      {-128, "\2\x80"s},      {128, "\3\x80\0"s},
        {-129, "\3\x7F\xFF"s}, {32767, "\3\xFF\x7F"s}, {32768, "\4\0\x80\0\0"s},
    };
    for (const auto& [value, stored] : cases) {
        Sample sample;
        sample.Size = value;
        // The length byte and start of the next record close the search text, so a value with
        // extra bytes after it would not match.
        EXPECT_NE(ImageOf(sample).find("\4Size" + stored + "\13Brush"), std::string::npos) << value;
        EXPECT_EQ(AsSample(Read(ImageOf(sample))).Size, value);
    }
}

TEST_F(ComponentImage, ValueThatCouldNotBeReadBackIsNotWritten) {
    Sample sample;
    // One below the minimum that Sample publishes for Size.
    sample.Size = -201;
    EXPECT_NE(FailureOf([&] { ImageOf(sample); }), "");
}

TEST_F(ComponentImage, TakesWhatOtherWritersMayStore) {
    // Covers a property name in lower case, an integer stored wider than needed and a child
    // component. The child carries no signature and has its own tail of 1 and 2, which must not
    // end up in the outer Tail.
    const auto component = Read(ImageWith("\11pen.color\7\14clWindowText\4Size\4\5\0\0\0"s, "\6Sample\0\0\0\1\2"s));
    EXPECT_EQ(AsSample(component).Pen.Color, TColor{-9});
    EXPECT_EQ(AsSample(component).Size, 5);
    EXPECT_EQ(AsSample(component).Tail, 0x1234);
    EXPECT_NE(ImageOf(*component).find("clWindowText"), std::string::npos);
}

TEST_F(ComponentImage, DamageIsNamed) {
    // The rows go from the frame inwards: signature, class, property name, then a wrong tag, a
    // number out of range, and names that the property does not know. The last two give Inner a
    // block length far beyond the bytes that follow.
    const std::pair<std::string, std::string> cases[] = {
        {"TPF1\6Sample", "Invalid stream format"},
        {"TPF0\5Other", "Class Other not found"},
        {ImageWith("\3Off\11"), "Property does not exist"},
        {ImageWith("\7Pen.Cap\11"), "Property does not exist"},
        {ImageWith("\2On\2\1"), "Invalid property value"},
        {ImageWith("\4Size\6\1x"), "Invalid property value"},
        {ImageWith("\11Pen.Width\2\xFF"), "Invalid property value"},
        {ImageWith("\11Pen.Style\7\7bsClear"), "Invalid property value"},
        {ImageWith("\11Pen.Color\7\6clPink"), "Invalid property value"},
        {ImageWith("\5Inner\12\xFF\xFF\xFF\x7F"), "Stream read error"},
        {ImageWith("\5Inner\12\xFF\xFF\xFF\xFF"), "Stream read error"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(FailureOf([&] { Read(row.first); }), row.second) << row.first;
    // Cuts the image at each possible place, from nothing up to one byte short of the whole.
    for (size_t length = 0; length < kFullImage.size(); ++length)
        EXPECT_EQ(FailureOf([&] { Read(kFullImage.substr(0, length)); }), "Stream read error") << length;
}

TEST_F(ComponentImage, EndlessNestingIsRefused) {
    // Each repetition opens a Sample with no name and no properties and then, where its child list
    // starts, the next one. Unlimited recursion would exhaust the stack here.
    const QByteArray children = "TPF0" + QByteArray::fromStdString("\6Sample\0\0"s).repeated(100000);
    EXPECT_EQ(FailureOf([&] { Read(children); }), "Invalid stream format");

    // Nests through Inner instead of the child list. Each level is read by a separate call with a
    // new Archive, so a depth counted per archive would never reach a limit.
    auto nest = std::make_unique<Sample>();
    for (int depth = 0; depth < 100; ++depth) {
        auto outer = std::make_unique<Sample>();
        outer->Inner = std::move(nest);
        nest = std::move(outer);
    }
    EXPECT_EQ(FailureOf([&] { Read(ImageOf(*nest)); }), "Invalid stream format");
    EXPECT_EQ(FailureOf([&] { Read(kFullImage); }), "") << "a refusal left its depth behind";
}

TEST_F(ComponentImage, TravelsOverTheClipboard) {
    SetClipboardComponent(*Read(kFullImage));
    EXPECT_EQ(ImageOf(*ClipboardComponent()), kFullImage);
    // Plain text replaces the component on the clipboard, and its absence is reported as null, not
    // as a failure.
    QGuiApplication::clipboard()->setText("ACGT");
    EXPECT_EQ(ClipboardComponent(), nullptr);
}

} // namespace
} // namespace korvitan

#include "component_image_test.moc"
