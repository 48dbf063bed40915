/*
 * Writes a component's properties as named, tagged records and reads them back. The component
 * lists its properties to a pass, and three passes give that one list its meaning: the writer
 * emits a record for what differs from its default, the default setter resets values, and the
 * reader looks for the property that one record names. Writing is a single run closed by an empty
 * name. Reading first runs the default setter, then runs a fresh reader over the whole list for
 * each record, so records may come in any order.
 */
#include "platform/property_records.h"

#include "platform/archive.h"
#include "platform/brush.h"
#include "platform/component.h"
#include "platform/error.h"
#include "platform/pen.h"
#include "platform/properties.h"
#include "platform/stored_text.h"

#include <algorithm>
#include <array>
#include <utility>

namespace korvitan {
namespace {

/// Lists (1), reals (5), strings (6) and sets (11) have tags too, but no property takes them.
enum class Tag : uint8_t { Int8 = 2, Int16 = 3, Int32 = 4, Identifier = 7, False = 8, True = 9, Binary = 10 };

/// The names of an enumeration's values, in their order.
using Identifiers = std::span<const std::string_view>;

// The position of a name in these three lists is the ordinal of its value, so each list must
// follow its enumeration's order: pmCopy has ordinal 4 and stands at index 4.
constexpr auto kPenModes = std::to_array<std::string_view>(
    {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot", "pmMaskPenNot", "pmMergeNotPen",
     "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask", "pmNotMask", "pmXor", "pmNotXor"});
constexpr auto kPenStyles = std::to_array<std::string_view>(
    {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"});
constexpr auto kBrushStyles = std::to_array<std::string_view>(
    {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal", "bsCross", "bsDiagCross"});

using ReadBlock = std::function<void(QByteArrayView)>;
using WriteBlock = std::function<QByteArray()>;

/// One pass over a component's list of properties. Pens and brushes are broken down into their members here, once for
/// reading and writing.
class PropertyPass : public Properties {
public:
    // Both lists go through the same pass, so the writer puts published records before defined
    // ones, and a reader that found its property in the first list claims nothing in the second.
    void Run(TComponent& component) {
        component.PublishProperties(*this);
        component.DefineProperties(*this);
    }

    void Pen(std::string_view name, TPen& pen) final {
        if (!Enters(name))
            return;
        constexpr TPen kDefault;
        const std::string path(name);
        Color(path + ".Color", pen.Color, kDefault.Color);
        EnumMember(path + ".Mode", pen.Mode, kDefault.Mode, kPenModes);
        EnumMember(path + ".Style", pen.Style, kDefault.Style, kPenStyles);
        // The upper limit stays the rule's INT16_MAX. A width of 0 is valid and differs from the
        // default 1, so it gets a record of its own.
        Integer(path + ".Width", pen.Width, {.Default = kDefault.Width, .Min = 0});
    }

    void Brush(std::string_view name, TBrush& brush) override {
        if (!Enters(name))
            return;
        constexpr TBrush kDefault;
        const std::string path(name);
        Color(path + ".Color", brush.Color, kDefault.Color);
        EnumMember(path + ".Style", brush.Style, kDefault.Style, kBrushStyles);
    }

protected:
    /// False when the pass has nothing to do among the members of that sub-object.
    virtual bool Enters(std::string_view /*name*/) const { return true; }

    virtual void Color(std::string_view name, TColor& value, TColor defaultValue) = 0;
    virtual void Enumeration(std::string_view name, int& ordinal, int defaultOrdinal, Identifiers identifiers) = 0;

private:
    // Goes through an int so that one virtual function can serve every enumeration. The writer
    // leaves the ordinal alone, and the value then comes back unchanged.
    template <class Enum>
    void EnumMember(std::string_view name, Enum& value, Enum defaultValue, Identifiers identifiers) {
        int ordinal = static_cast<int>(value);
        Enumeration(name, ordinal, static_cast<int>(defaultValue), identifiers);
        value = static_cast<Enum>(ordinal);
    }
};

class RecordWriter final : public PropertyPass {
public:
    explicit RecordWriter(Archive& archive) : Archive_(archive) {}

    void Integer(std::string_view name, int& value, const IntegerRule& rule) override {
        // An empty optional equals no value, so a property without a default is always written. A
        // value equal to its default is left out before its range is looked at.
        if (value == rule.Default)
            return;
        // The reader applies the same limits, so a value refused here could not be read back.
        // Records written before the throw stay in the archive.
        if (value < rule.Min || value > rule.Max)
            throw Error(QString("The value %1 of %2 is beyond what a document can hold.")
                            .arg(value)
                            .arg(QLatin1String(name.data(), std::ssize(name))));
        WriteInteger(name, value);
    }

    void Boolean(std::string_view name, bool& value, std::optional<bool> defaultValue) override {
        if (value != defaultValue)
            BeginRecord(name, value ? Tag::True : Tag::False);
    }

    void Brush(std::string_view name, TBrush& brush) override {
        // The copy of a clear brush has the default colour, so no colour record comes out, and the
        // component's own brush is not touched.
        TBrush stored = brush.Style == TBrushStyle::bsClear ? TBrush{.Style = brush.Style} : brush;
        PropertyPass::Brush(name, stored);
    }

    void RawByte(std::string_view name, uint8_t& value) override {
        WriteString(name);
        Archive_.Byte(value);
    }

    void Binary(std::string_view name, const ReadBlock& /*read*/, const WriteBlock& write) override {
        // The block is made before the record begins, so if making it throws, no half record is
        // left behind.
        QByteArray block = write();
        qsizetype length = block.size();
        BeginRecord(name, Tag::Binary);
        Archive_.Int32(length);
        Archive_.Raw({reinterpret_cast<uint8_t*>(block.data()), static_cast<size_t>(length)});
    }

    // Must follow the run: the reader's loop takes an empty name as the end, so no property may
    // have one.
    void EndRecords() { WriteString(""); }

private:
    void Color(std::string_view name, TColor& value, TColor defaultValue) override {
        if (value == defaultValue)
            return;
        // A colour with a name is stored as an identifier, any other as a number. The reader tells
        // the two apart by the tag.
        if (const std::string_view identifier = ColorToIdent(value); !identifier.empty())
            WriteIdentifier(name, identifier);
        else
            WriteInteger(name, static_cast<int>(value));
    }

    void Enumeration(std::string_view name, int& ordinal, int defaultOrdinal, Identifiers identifiers) override {
        if (ordinal != defaultOrdinal)
            WriteIdentifier(name, identifiers[ordinal]);
    }

    // Picks the narrowest tag that holds the value: 127 goes out as Int8, 128 as Int16 and 40000
    // as Int32. A byte of 255 under Int8 is -1, which the reader restores through int8_t.
    void WriteInteger(std::string_view name, int value) {
        if (std::in_range<int8_t>(value)) {
            auto byte = static_cast<uint8_t>(value);
            BeginRecord(name, Tag::Int8);
            Archive_.Byte(byte);
        } else if (std::in_range<int16_t>(value)) {
            BeginRecord(name, Tag::Int16);
            Archive_.Int16(value);
        } else {
            BeginRecord(name, Tag::Int32);
            Archive_.Int32(value);
        }
    }

    void WriteIdentifier(std::string_view name, std::string_view identifier) {
        BeginRecord(name, Tag::Identifier);
        WriteString(identifier);
    }

    // The caller adds the value after the tag. A width of 3 in a pen listed as "Pen" becomes the
    // name "Pen.Width", the tag 2 and the byte 3. For a boolean the tag is itself the value, and
    // nothing follows.
    void BeginRecord(std::string_view name, Tag tag) {
        WriteString(name);
        Archive_.Byte(tag);
    }

    void WriteString(std::string_view text) {
        // ShortString also fills its argument when reading, so it needs a string that can be
        // changed, not a view.
        std::string field(text);
        Archive_.ShortString(field);
    }

    Archive& Archive_;
};

/// Gives every property the value that the lack of a record stands for.
class DefaultSetter final : public PropertyPass {
public:
    void Integer(std::string_view /*name*/, int& value, const IntegerRule& rule) override {
        // Without a default the property keeps the value it had, since its record is expected to
        // supply one.
        value = rule.Default.value_or(value);
    }
    void Boolean(std::string_view /*name*/, bool& value, std::optional<bool> defaultValue) override {
        value = defaultValue.value_or(value);
    }
    void RawByte(std::string_view /*name*/, uint8_t& /*value*/) override {}
    void Binary(std::string_view /*name*/, const ReadBlock& /*read*/, const WriteBlock& /*write*/) override {}

private:
    void Color(std::string_view /*name*/, TColor& value, TColor defaultValue) override { value = defaultValue; }
    void Enumeration(std::string_view /*name*/, int& ordinal, int defaultOrdinal, Identifiers /*all*/) override {
        ordinal = defaultOrdinal;
    }
};

/// Reads the value of one record into the property that has the record's name.
class RecordReader final : public PropertyPass {
public:
    // Keeps only a view of the name, so the caller's string must stay unchanged while the reader
    // lives.
    RecordReader(Archive& archive, std::string_view recordName) : Archive_(archive), RecordName_(recordName) {}

    bool Found() const { return Found_; }

    void Integer(std::string_view name, int& value, const IntegerRule& rule) override {
        if (!Claim(name))
            return;
        // Read into a local first, so a value out of range throws without having changed the
        // property.
        const int stored = ReadInteger(ReadTag());
        RequireValid(stored >= rule.Min && stored <= rule.Max);
        value = stored;
    }

    void Boolean(std::string_view name, bool& value, std::optional<bool> /*defaultValue*/) override {
        if (!Claim(name))
            return;
        const Tag tag = ReadTag();
        RequireValid(tag == Tag::False || tag == Tag::True);
        value = tag == Tag::True;
    }

    void Brush(std::string_view name, TBrush& brush) override {
        PropertyPass::Brush(name, brush);
        // Checked on every run, even when the record belongs to something else. A colour record
        // that follows the clear style is thus overwritten again.
        if (brush.Style == TBrushStyle::bsClear)
            brush = kClearBrush;
    }

    void RawByte(std::string_view name, uint8_t& value) override {
        if (Claim(name))
            Archive_.Byte(value);
    }

    void Binary(std::string_view name, const ReadBlock& read, const WriteBlock& /*write*/) override {
        if (!Claim(name))
            return;
        RequireValid(ReadTag() == Tag::Binary);
        int length = 0;
        Archive_.Int32(length);
        read(Archive_.Take(length));
    }

private:
    bool Enters(std::string_view name) const override {
        // Compares only the beginning, as a quick filter. "Pen" also lets a record
        // "PenExtra.Width" in, but Claim then compares whole names and turns it down. A record
        // name shorter than this one simply does not match.
        return SameIdentifier(name, RecordName_.substr(0, name.size()));
    }

    void Color(std::string_view name, TColor& value, TColor /*defaultValue*/) override {
        if (!Claim(name))
            return;
        const Tag tag = ReadTag();
        // An identifier that names no colour gives none and is refused below; a number is taken as
        // it is.
        const std::optional<TColor> color =
            tag == Tag::Identifier ? IdentToColor(ReadString()) : static_cast<TColor>(ReadInteger(tag));
        RequireValid(color.has_value());
        value = color.value_or(value);
    }

    void Enumeration(std::string_view name, int& ordinal, int /*defaultOrdinal*/, Identifiers identifiers) override {
        if (!Claim(name))
            return;
        RequireValid(ReadTag() == Tag::Identifier);
        const std::string stored = ReadString();
        const auto found = std::find_if(identifiers.begin(), identifiers.end(),
                                        [&stored](std::string_view known) { return SameIdentifier(known, stored); });
        RequireValid(found != identifiers.end());
        ordinal = static_cast<int>(found - identifiers.begin());
    }

    /// True for the first property that has the record's name.
    bool Claim(std::string_view name) {
        // The value can be taken from the archive only once. A second property of the same name
        // would otherwise read on into the next record.
        if (Found_)
            return false;
        Found_ = SameIdentifier(name, RecordName_);
        return Found_;
    }

    Tag ReadTag() {
        Tag tag{};
        Archive_.Byte(tag);
        return tag;
    }

    // Any of the three widths is accepted, whatever the size of the value; the range check is left
    // to the caller.
    int ReadInteger(Tag tag) {
        RequireValid(tag == Tag::Int8 || tag == Tag::Int16 || tag == Tag::Int32);
        if (tag == Tag::Int8)
            return static_cast<int8_t>(Archive_.Take(1).front());
        int value = 0;
        if (tag == Tag::Int16)
            Archive_.Int16(value);
        else
            Archive_.Int32(value);
        return value;
    }

    std::string ReadString() {
        std::string text;
        Archive_.ShortString(text);
        return text;
    }

    static void RequireValid(bool condition) {
        if (!condition)
            throw Error("Invalid property value");
    }

    Archive& Archive_;
    std::string_view RecordName_;
    bool Found_ = false;
};

} // namespace

void WritePropertyRecords(Archive& archive, TComponent& component) {
    RecordWriter writer(archive);
    writer.Run(component);
    writer.EndRecords();
}

void ReadPropertyRecords(Archive& archive, TComponent& component) {
    // Has to come first: the writer leaves out values equal to their defaults, so without this the
    // component would keep its old ones.
    DefaultSetter().Run(component);
    std::string name;
    for (archive.ShortString(name); !name.empty(); archive.ShortString(name)) {
        RecordReader reader(archive, name);
        // If this throws, the component keeps the defaults and the records read so far.
        reader.Run(component);
        // A record that no property claims cannot be skipped, because a raw byte has no tag and
        // the value's length is therefore unknown.
        if (!reader.Found())
            throw Error("Property does not exist");
    }
}

} // namespace korvitan
