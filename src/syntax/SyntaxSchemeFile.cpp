// Scheme files: TSyntaxScheme mapped onto the component text form. Each
// stored class has one table of its values in file order, with the rule that
// decides whether a value is written; reading looks names up in the same
// table and skips values it has no entry for or cannot convert.
#include "syntax/SyntaxSchemeFile.h"

#include "platform/vcl/Graphics.h"
#include "platform/vcl/PersHolder.h"
#include "syntax/SyntaxScheme.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <system_error>
#include <vector>

namespace {

using V = TTextFormValue;

// The one handler for all scheme loads. As a local static it exists from the first call on,
// whichever code makes it, and it is empty until one is set.
TSchemeMessageHandler& messageHandler()
{
    static TSchemeMessageHandler handler;
    return handler;
}

// --- value conversions ----------------------------------------------------

struct BoolCodec {
    static V Encode(bool value) { return V::FromBoolean(value); }
    static std::optional<bool> Decode(const V& value) { return value.AsBoolean(); }
};

// Also serves FontID: the value converts to an integer for writing, and the decoded number is
// assigned through TStyleID, which keeps the style table's counts right.
struct IntCodec {
    static V Encode(int32_t value) { return V::FromInteger(value); }
    static std::optional<int32_t> Decode(const V& value) { return value.AsInt32(); }
};

struct TextCodec {
    static V Encode(const std::string& value) { return V::FromString(value); }
    static std::optional<std::string> Decode(const V& value)
    {
        if (const std::string* text = value.AsString()) return *text;
        return std::nullopt;
    }
};

// A text of exactly one character; any other length is refused.
struct CharCodec {
    static V Encode(char value) { return V::FromString(std::string(1, value)); }
    static std::optional<char> Decode(const V& value)
    {
        const std::string* text = value.AsString();
        if (!text || text->size() != 1) return std::nullopt;
        return text->front();
    }
};

struct CharSetCodec {
    static V Encode(const TCharSet& value) { return V::FromString(EncodeCharSet(value)); }
    static std::optional<TCharSet> Decode(const V& value)
    {
        if (const std::string* text = value.AsString()) return DecodeCharSet(*text);
        return std::nullopt;
    }
};

// An identifier of the table when the value has one, else a number; both
// are read.
template <std::span<const TIdentMapEntry> (*Table)()>
struct IdentOrNumberCodec {
    static V Encode(int32_t value)
    {
        if (const auto name = IntToIdent(Table(), value)) return V::FromIdentifier(std::string(*name));
        return V::FromInteger(value);
    }
    static std::optional<int32_t> Decode(const V& value)
    {
        // An unknown identifier yields nothing here; it is not tried as a number.
        if (const std::string* name = value.AsIdentifier()) return IdentToInt(Table(), *name);
        return value.AsInt32();
    }
};

using ColorCodec = IdentOrNumberCodec<ColorIdents>;
using CharsetCodec = IdentOrNumberCodec<CharsetIdents>;

struct PitchCodec {
    static V Encode(TFontPitch value)
    {
        // The name is taken without a test, so each TFontPitch value needs an entry in
        // FontPitchIdents; a new pitch must be added there too.
        return V::FromIdentifier(std::string(*IntToIdent(FontPitchIdents(), static_cast<int32_t>(value))));
    }
    static std::optional<TFontPitch> Decode(const V& value)
    {
        const std::string* name = value.AsIdentifier();
        const auto pitch = name ? IdentToInt(FontPitchIdents(), *name) : std::nullopt;
        if (!pitch) return std::nullopt;
        return static_cast<TFontPitch>(*pitch);
    }
};

// A set of fsBold, fsItalic, ...; one unknown member refuses the whole set.
struct FontStylesCodec {
    static V Encode(TFontStyles value)
    {
        std::vector<std::string> names;
        for (const TIdentMapEntry& style : FontStyleIdents())
            if (value & style.Value) names.emplace_back(style.Name);
        return V::FromSet(std::move(names));
    }
    static std::optional<TFontStyles> Decode(const V& value)
    {
        if (value.Kind != TTextFormKind::Set) return std::nullopt;
        // An empty set is a valid value and switches all styles off. Unlike a refused one, it
        // replaces what the font had.
        TFontStyles styles = 0;
        for (const std::string& name : value.Names) {
            const auto style = IdentToInt(FontStyleIdents(), name);
            if (!style) return std::nullopt;
            styles |= static_cast<TFontStyles>(*style);
        }
        return styles;
    }
};

// --- property tables ------------------------------------------------------

template <class Object>
struct StoredProperty {
    // A view, so the text behind it must outlive the table; the names used here are string
    // literals.
    std::string_view Name;
    std::function<std::optional<V>(const Object&)> Write;  // nullopt: not written
    std::function<void(Object&, const V&)> Read;           // skips what it cannot convert
};

template <class Object>
using PropertyTable = std::vector<StoredProperty<Object>>;

template <class Object>
using StoredWhen = std::function<bool(const Object&)>;

template <class Object>
TTextFormProperties writeProperties(const Object& object, const PropertyTable<Object>& table)
{
    TTextFormProperties properties;
    for (const StoredProperty<Object>& property : table)
        if (std::optional<V> value = property.Write(object)) properties.push_back({std::string(property.Name), std::move(*value)});
    return properties;
}

template <class Object>
void readProperties(Object& object, const TTextFormProperties& properties, const PropertyTable<Object>& table)
{
    // Values are applied in the order of the text, so of two plain values with the same name the
    // later one wins if it converts. The write conditions are not consulted: a MetaSymbol is read
    // even if UseMetaSymbol is absent. Names missing from the table fall through the inner loop.
    for (const TTextFormProperty& read : properties) {
        for (const StoredProperty<Object>& property : table) {
            if (SameIdent(read.Name, property.Name)) {
                property.Read(object, read.Value);
                break;
            }
        }
    }
}

// Field is a generic lambda giving a reference to the value inside Object.
template <class Codec, class Object, class Field>
StoredProperty<Object> stored(std::string_view name, Field field, StoredWhen<Object> when)
{
    // The lambdas hold copies of field and when, because they live on in the table after this call
    // returns.
    return {name,
            [field, when](const Object& object) -> std::optional<V> {
                if (!when(object)) return std::nullopt;
                return Codec::Encode(field(object));
            },
            [field](Object& object, const V& value) {
                // A failed conversion leaves the field as it was, which for a newly added item is
                // its default.
                if (auto decoded = Codec::Decode(value)) field(object) = std::move(*decoded);
            }};
}

// Written when the value differs from the default of a new object.
template <class Codec, class Object, class Field, class Value>
StoredProperty<Object> storedUnless(std::string_view name, Field field, Value defaultValue)
{
    // Since the default is left out of the text, defaultValue must equal the member's initial
    // value in the class. If UseToken began as false but true were passed here, a true would be
    // left out and come back as false.
    return stored<Codec, Object>(name, field, StoredWhen<Object>([field, defaultValue](const Object& object) {
                                     return !(field(object) == defaultValue);
                                 }));
}

template <class Object>
const StoredWhen<Object> always = [](const Object&) { return true; };

// Lists refer to the table of their items through this declaration, so storedList can be written
// before the tables exist. It has no general body: each item type needs its own specialisation,
// placed ahead of the code that uses it.
template <class Item>
const PropertyTable<Item>& propertiesOf();

// A list value replaces the items, but one written empty ("<>") leaves the
// existing items in place.
template <class Object, class Item, class Field>
StoredProperty<Object> storedList(std::string_view name, Field field, StoredWhen<Object> when)
{
    return {name,
            [field, when](const Object& object) -> std::optional<V> {
                // A list that is held back is absent from the text, whereas an empty one is
                // written as an empty collection. Both read back the same way: the target keeps
                // its items.
                if (!when(object)) return std::nullopt;
                std::vector<TTextFormItem> items;
                for (const Item& item : field(object)) items.push_back({writeProperties(item, propertiesOf<Item>())});
                return V::FromCollection(std::move(items));
            },
            [field](Object& object, const V& value) {
                // In a fresh scheme an empty SyntaxBlocks value therefore leaves the block
                // "Default" in place.
                if (value.Kind != TTextFormKind::Collection || value.Items.empty()) return;
                TOwnedList<Item>& list = field(object);
                list.Clear();
                // Each item starts from its defaults, so values not in the text keep them. A style
                // also takes a provisional ID when it is added, which a stored FontID then
                // replaces.
                for (const TTextFormItem& item : value.Items) readProperties(list.Add(), item.Properties, propertiesOf<Item>());
            }};
}

// The generic lambda yields a const reference for a const object and a writable one otherwise, so
// the same field serves writing and reading. The member may be a path such as Font.Color.
#define TE_FIELD(member) [](auto& object) -> auto& { return object.member; }

template <class Token>
PropertyTable<Token> tokenProperties()
{
    return {storedUnless<IntCodec, Token>("FontID", TE_FIELD(FontID), -1),
            storedUnless<BoolCodec, Token>("UseToken", TE_FIELD(UseToken), true)};
}

template <class Token>
PropertyTable<Token> lineTokenProperties()
{
    PropertyTable<Token> table = tokenProperties<Token>();
    table.push_back(storedUnless<TextCodec, Token>("LeftDelimiter", TE_FIELD(LeftDelimiter), std::string()));
    return table;
}

template <>
const PropertyTable<TLineToken>& propertiesOf<TLineToken>()
{
    static const PropertyTable<TLineToken> table = lineTokenProperties<TLineToken>();
    return table;
}

template <>
const PropertyTable<TBlockToken>& propertiesOf<TBlockToken>()
{
    // The lambda runs once, on the first call, so that the table can be filled step by step and
    // still be const.
    static const PropertyTable<TBlockToken> table = [] {
        // New entries go after the shared ones, so a block token is written as FontID, UseToken,
        // LeftDelimiter, RightDelimiter.
        PropertyTable<TBlockToken> properties = lineTokenProperties<TBlockToken>();
        properties.push_back(storedUnless<TextCodec, TBlockToken>("RightDelimiter", TE_FIELD(RightDelimiter), std::string()));
        return properties;
    }();
    return table;
}

template <>
const PropertyTable<TKeywordSet>& propertiesOf<TKeywordSet>()
{
    static const PropertyTable<TKeywordSet> table = [] {
        PropertyTable<TKeywordSet> properties = tokenProperties<TKeywordSet>();
        properties.push_back(storedUnless<TextCodec, TKeywordSet>("Name", TE_FIELD(Name), std::string()));
        properties.push_back(storedUnless<TextCodec, TKeywordSet>("Keywords", TE_FIELD(Keywords), std::string()));
        return properties;
    }();
    return table;
}

template <>
const PropertyTable<TDelimiters>& propertiesOf<TDelimiters>()
{
    using D = TDelimiters;
    // Block delimiters are not tokens and carry no style, so the shared token table does not apply
    // and UseToken is listed here by itself.
    static const PropertyTable<D> table = {
        storedUnless<TextCodec, D>("LeftDelimiter", TE_FIELD(LeftDelimiter), std::string()),
        storedUnless<TextCodec, D>("RightDelimiter", TE_FIELD(RightDelimiter), std::string()),
        storedUnless<BoolCodec, D>("DelimitersArePartOfBlock", TE_FIELD(DelimitersArePartOfBlock), false),
        storedUnless<BoolCodec, D>("UseToken", TE_FIELD(UseToken), true),
    };
    return table;
}

template <>
const PropertyTable<TAttrItem>& propertiesOf<TAttrItem>()
{
    using A = TAttrItem;
    // The font is spread over dotted names, one for each stored part. Apart from a default pitch
    // these are written even while UseDefFont is true, so a style keeps its own font for when that
    // switch goes off. ResolvedFont and ResolvedBack have no entry because they are computed.
    static const PropertyTable<A> table = {
        // Always written: a style read without one takes the smallest free ID.
        stored<IntCodec, A>("FontID", TE_FIELD(FontID), always<A>),
        storedUnless<TextCodec, A>("GlobalAttrID", TE_FIELD(GlobalAttrID), std::string()),
        storedUnless<IntCodec, A>("BlockID", TE_FIELD(BlockID), 0),
        stored<CharsetCodec, A>("Font.Charset", TE_FIELD(Font.Charset), always<A>),
        stored<ColorCodec, A>("Font.Color", TE_FIELD(Font.Color), always<A>),
        stored<IntCodec, A>("Font.Height", TE_FIELD(Font.Height), always<A>),
        stored<TextCodec, A>("Font.Name", TE_FIELD(Font.Name), always<A>),
        storedUnless<PitchCodec, A>("Font.Pitch", TE_FIELD(Font.Pitch), TFontPitch::fpDefault),
        stored<FontStylesCodec, A>("Font.Style", TE_FIELD(Font.Style), always<A>),
        storedUnless<ColorCodec, A>("BackColor", TE_FIELD(BackColor), clWindow),
        storedUnless<BoolCodec, A>("UseDefFont", TE_FIELD(UseDefFont), true),
        storedUnless<BoolCodec, A>("UseDefBack", TE_FIELD(UseDefBack), true),
    };
    return table;
}

// A styled list of a block, written while its own switch is on.
template <class Item>
StoredProperty<TSyntaxBlock> storedTokenList(std::string_view name, TOwnedList<Item> TSyntaxBlock::*member,
                                             bool TBlockSwitches::*on)
{
    // Only the list's own switch counts, not its group's: with UseComments off and
    // UseSingleLineComments on, the comment delimiters are still written, though InUse is false
    // for them.
    return storedList<TSyntaxBlock, Item>(
        name, [member](auto& block) -> auto& { return block.*member; },
        [on](const TSyntaxBlock& block) { return block.*on; });
}

// Switches are written when true; a list is written when its switch is on,
// so the entries of a switched-off list are lost on a round trip.
template <>
const PropertyTable<TSyntaxBlock>& propertiesOf<TSyntaxBlock>()
{
    using B = TSyntaxBlock;
    const auto flag = [](std::string_view name, auto field) { return storedUnless<BoolCodec, B>(name, field, false); };
    const auto styleID = [](std::string_view name, auto field) { return storedUnless<IntCodec, B>(name, field, -1); };
    // Both values tied to this switch are left out while it is off, so a UseMetaToWrapLines of
    // false then reads back as its default, true.
    const auto whenMetaSymbol = [](const B& block) { return block.UseMetaSymbol; };

    static const PropertyTable<B> table = [&] {
        PropertyTable<B> properties = {
            storedUnless<TextCodec, B>("Name", TE_FIELD(Name), std::string()),
            storedUnless<IntCodec, B>("ID", TE_FIELD(ID), -1),
            storedUnless<IntCodec, B>("ParentID", TE_FIELD(ParentID), -1),
            flag("CaseSensitive", TE_FIELD(CaseSensitive)),
            flag("UseMetaSymbol", TE_FIELD(UseMetaSymbol)),
            stored<BoolCodec, B>("UseMetaToWrapLines", TE_FIELD(UseMetaToWrapLines), whenMetaSymbol),
            stored<CharCodec, B>("MetaSymbol", TE_FIELD(MetaSymbol), whenMetaSymbol),
            styleID("FIText", TE_FIELD(FIText)),
            styleID("FIIntNum", TE_FIELD(FIIntNum)),
            styleID("FIFloatNum", TE_FIELD(FIFloatNum)),
            styleID("FIHexNum", TE_FIELD(FIHexNum)),
            styleID("FIDirective", TE_FIELD(FIDirective)),
            styleID("FISymbol", TE_FIELD(FISymbol)),
            styleID("FIIdentifier", TE_FIELD(FIIdentifier)),
            flag("UseSymbols", TE_FIELD(UseSymbols)),
            flag("UseLineDirectives", TE_FIELD(UseLineDirectives)),
            flag("UseComments", TE_FIELD(UseComments)),
            flag("UseSingleLineComments", TE_FIELD(UseSingleLineComments)),
            flag("UseMultiLineComments", TE_FIELD(UseMultiLineComments)),
            flag("UseFullLineComments", TE_FIELD(UseFullLineComments)),
            flag("UseStrings", TE_FIELD(UseStrings)),
            flag("UseSingleLineStrings", TE_FIELD(UseSingleLineStrings)),
            flag("UseMultiLineStrings", TE_FIELD(UseMultiLineStrings)),
            flag("UseNumbers", TE_FIELD(UseNumbers)),
            flag("UsePrefixedNumbers", TE_FIELD(UsePrefixedNumbers)),
            flag("UseSuffixedNumbers", TE_FIELD(UseSuffixedNumbers)),
            stored<BoolCodec, B>("UseMultipleNumSuffixes", TE_FIELD(UseMultipleNumSuffixes),
                                 [](const B& block) { return block.UseSuffixedNumbers; }),
            flag("UsePrefixedSuffixedNumbers", TE_FIELD(UsePrefixedSuffixedNumbers)),
            stored<BoolCodec, B>("UsePSNumComposition", TE_FIELD(UsePSNumComposition),
                                 [](const B& block) { return block.UsePrefixedSuffixedNumbers; }),
            flag("UseIdentifiers", TE_FIELD(UseIdentifiers)),
            flag("UsePrefixedIdentifiers", TE_FIELD(UsePrefixedIdentifiers)),
            flag("UseSuffixedIdentifiers", TE_FIELD(UseSuffixedIdentifiers)),
            flag("UsePrefixedSuffixedIdentifiers", TE_FIELD(UsePrefixedSuffixedIdentifiers)),
            flag("UseKeywords", TE_FIELD(UseKeywords)),
            storedList<B, TDelimiters>("BlockDelimiters", TE_FIELD(BlockDelimiters), always<B>),
            stored<TextCodec, B>("LineDirectivePrefix", TE_FIELD(LineDirectivePrefix),
                                 [](const B& block) { return block.UseLineDirectives && !block.LineDirectivePrefix.empty(); }),
        };
        // Adding a row to the list macro in the header extends the file form too, since names,
        // members and switches come from it. The lists follow LineDirectivePrefix and precede the
        // character sets.
        ForEachTokenList(
            [&](const auto& list) { properties.push_back(storedTokenList(list.Name, list.Member, list.Switch)); });
        // A set equal to the default is left out. A changed one is written whole, not as a
        // difference: adding '$' to the first set gives "$A-Z_a-z".
        properties.push_back(
            storedUnless<CharSetCodec, B>("FirstIdentChars", TE_FIELD(FirstIdentChars), DefaultFirstIdentChars()));
        properties.push_back(
            storedUnless<CharSetCodec, B>("OtherIdentChars", TE_FIELD(OtherIdentChars), DefaultOtherIdentChars()));
        return properties;
    }();
    return table;
}

const PropertyTable<TSyntaxScheme>& schemeProperties()
{
    using S = TSyntaxScheme;
    // SyntaxVersion is always written, because a text without it is taken as version 1, the value
    // of a fresh scheme, and upgraded. Its place at the end does not matter: the upgrade starts
    // after all values are read. UseGlobalOptions has no entry, so it is not stored.
    static const PropertyTable<S> table = {
        storedUnless<TextCodec, S>("Name", TE_FIELD(Name), std::string()),
        storedList<S, TSyntaxBlock>("SyntaxBlocks", TE_FIELD(SyntaxBlocks), always<S>),
        storedList<S, TAttrItem>("FontTable", TE_FIELD(FontTable), always<S>),
        stored<IntCodec, S>("SyntaxVersion", TE_FIELD(SyntaxVersion), always<S>),
    };
    return table;
}

#undef TE_FIELD

// A fresh scheme (one block "Default", version 1) with the values of text.
std::unique_ptr<TSyntaxScheme> readScheme(const std::string& text)
{
    const TPersHolder holder = TPersHolder::FromText(text);
    auto scheme = std::make_unique<TSyntaxScheme>();
    readProperties(*scheme, holder.Values, schemeProperties());
    return scheme;
}

void replaceContent(TSyntaxScheme& scheme, const TSyntaxScheme& read)
{
    // Assign ends in SchemeChanged, so the listener or Prepare runs once, after the content is
    // complete. The source must be another object, as Assign refuses its own.
    scheme.Clear();
    scheme.Assign(read);
}

std::string readFile(const std::string& fileName)
{
    std::ifstream file(fileName, std::ios::binary);
    if (!file) throw std::system_error(errno, std::generic_category(), "Cannot open file \"" + fileName + "\"");
    // A folder opens here but reads as an empty text: it is no file to open.
    std::error_code ignored;
    // The overload with an error code does not throw; if the check itself fails, the path counts
    // as no folder and reading goes on.
    if (std::filesystem::is_directory(fileName, ignored))
        throw std::system_error(EISDIR, std::generic_category(), "Cannot open file \"" + fileName + "\"");
    std::ostringstream bytes;
    // An empty file makes this insertion fail, but that marks the string stream and not the file,
    // so the test below lets it pass as an empty text.
    bytes << file.rdbuf();
    if (file.bad()) throw std::system_error(errno, std::generic_category(), "Cannot read file \"" + fileName + "\"");
    return std::move(bytes).str();
}

void writeFile(const std::string& fileName, const std::string& bytes)
{
    std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
    if (!file) throw std::system_error(errno, std::generic_category(), "Cannot create file \"" + fileName + "\"");
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so the test after it also catches an error that
    // shows up only then, such as a full disk.
    file.close();
    if (!file) throw std::system_error(errno, std::generic_category(), "Cannot write file \"" + fileName + "\"");
}

}  // namespace

void SetSchemeErrorMessageHandler(TSchemeMessageHandler handler) { messageHandler() = std::move(handler); }

std::string SchemeLoadErrorMessage(const std::string& fileName)
{
    return "Can't read syntax scheme from file \"" + fileName + "\".";
}

std::string TSyntaxScheme::SaveToText() const
{
    TPersHolder holder;
    holder.Values = writeProperties(*this, schemeProperties());
    return holder.ToText();
}

// readScheme finishes before replaceContent is entered, so a text that cannot be read leaves this
// scheme unchanged.
void TSyntaxScheme::LoadFromText(const std::string& text) { replaceContent(*this, *readScheme(text)); }

// The text is complete before the file is opened, so an error while building it does not touch an
// existing file.
void TSyntaxScheme::SaveToFile(const std::string& fileName) const { writeFile(fileName, SaveToText()); }

void TSyntaxScheme::LoadFromFile(const std::string& fileName)
{
    // Kept outside the try block: a file that cannot be opened or read raises system_error without
    // the handler being called.
    const std::string text = readFile(fileName);
    std::unique_ptr<TSyntaxScheme> read;
    try {
        read = readScheme(text);
    } catch (...) {
        // The handler is told first and the exception still goes on to the caller, so the message
        // is an addition to the error and not a replacement.
        if (messageHandler()) messageHandler()(SchemeLoadErrorMessage(fileName));
        throw;
    }
    replaceContent(*this, *read);
}
