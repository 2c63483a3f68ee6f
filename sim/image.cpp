/*
 * Turns the text image format into an Image, and reads and writes the state files kept beside it.
 * ImageParser feeds each line through tokenize and parseLine, which dispatches on the first word.
 * include parses another file in place, and open_ refuses include cycles. each- lines expand
 * against the placeholder rows of the stack layout, so the stack or standalone line must come
 * first. Columns, unique rules and parents are held with their source and line and attached in
 * finish, so they may come before their table. loadState, writeState and dumpInstances share the
 * instance line format and write through replaceFile.
 */
#include "sim/image.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "sim/stack.h"

namespace qsxsim {

namespace {

// Whitespace-separated words; a double-quoted word may hold blanks and \" or \\ escapes;
// "#" outside quotes starts a comment.
std::vector<std::string> tokenize(const std::string& line) {
    // Example: 1.3.6 STRING "a \"b\"" # x gives 1.3.6, STRING and a "b". A quoted word ends at its
    // closing quote even when no blank follows, so "ab"cd gives ab and cd.
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            std::string word;
            for (++i;; ++i) {
                if (i >= line.size())
                    throw std::invalid_argument("unterminated quoted string");
                if (line[i] == '"')
                    break;
                // A backslash takes the next character literally. A backslash that ends the line
                // is kept and then meets the unterminated-quote error.
                if (line[i] == '\\' && i + 1 < line.size())
                    ++i;
                word += line[i];
            }
            ++i;
            words.push_back(word);
        } else {
            size_t end = line.find_first_of(" \t\r#", i);
            if (end == std::string::npos)
                end = line.size();
            words.push_back(line.substr(i, end - i));
            i = end;
        }
    }
    return words;
}

long long parseInteger(const std::string& text) {
    long long n = 0;
    // The whole text must be a decimal integer. An empty string, a leading '+', trailing
    // characters or a value out of range for long long all throw.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("bad number '" + text + "'");
    return n;
}

std::pair<long long, long long> parseBounds(const std::string& text) {
    // "5" gives {5, 5}, "1..10" gives {1, 10}, "-5..-1" works, and "10..1" throws.
    size_t dots = text.find("..");
    if (dots == std::string::npos) {
        long long n = parseInteger(text);
        return {n, n};
    }
    auto bounds =
        std::make_pair(parseInteger(text.substr(0, dots)), parseInteger(text.substr(dots + 2)));
    if (bounds.first > bounds.second)
        throw std::invalid_argument("empty range '" + text + "'");
    return bounds;
}

// "range LO..HI", "values A,B,...", "size LO..HI" or "size N" from words[at], or nothing.
Constraint parseConstraint(const std::vector<std::string>& words, size_t at) {
    Constraint c;
    // No words at the given position means no constraint. Otherwise exactly a kind and a value
    // must follow.
    if (words.size() == at)
        return c;
    if (words.size() != at + 2)
        throw std::invalid_argument("a constraint is a kind and a value");
    const std::string& kind = words[at];
    const std::string& text = words[at + 1];
    if (kind == "range" || kind == "size") {
        c.kind = kind == "range" ? Constraint::Range : Constraint::Size;
        std::tie(c.low, c.high) = parseBounds(text);
    } else if (kind == "values") {
        c.kind = Constraint::Values;
        std::stringstream list(text);
        // "1,2,3" gives {1, 2, 3}; an empty item, as in "1,,2", fails parseInteger.
        for (std::string item; std::getline(list, item, ',');)
            c.values.push_back(parseInteger(item));
    } else {
        throw std::invalid_argument("unknown constraint '" + kind + "' (range, values or size)");
    }
    return c;
}

void expectCount(const std::vector<std::string>& words, size_t low, size_t high, const char* form) {
    // Both bounds are inclusive.
    if (words.size() < low || words.size() > high)
        throw std::invalid_argument(std::string("expected: ") + form);
}

bool isObjectLine(const std::string& first) {
    // Instance lines are told from directives by a leading digit, a dot or vendorMib, so directive
    // words never start that way.
    return !first.empty() && (isdigit(static_cast<unsigned char>(first[0])) || first[0] == '.' ||
                              first.starts_with("vendorMib"));
}

TableDecl& tableOf(Image& image, const Oid& entry) {
    for (auto& t : image.tables)
        if (t.entry == entry)
            return t;
    // Throws invalid_argument, which callers turn into an error naming the source line.
    throw std::invalid_argument("no table declared for " + formatOid(entry));
}

void parseTable(Image& image, std::vector<std::string> w) {
    TableDecl t;
    t.entry = parseOid(w[1]);
    // Optional trailers are peeled from the end: no-overwrite last, index LO..HI before it. For
    // example: table E state 3 1 2 index 1..8 no-overwrite.
    if (w.size() >= 3 && w.back() == "no-overwrite") {
        t.noOverwrite = true;
        w.pop_back();
    }
    if (w.size() >= 4 && w[w.size() - 2] == "index") {
        t.indexRange = parseBounds(w.back());
        w.resize(w.size() - 2);
    }
    // After peeling, two words are a plain table, four a rowstatus table and six a state table
    // with its valid and invalid values.
    if (w.size() == 4 && w[2] == "rowstatus") {
        t.status = TableDecl::RowStatus;
        t.statusColumn = static_cast<oid>(parseInteger(w[3]));
    } else if (w.size() == 6 && w[2] == "state") {
        t.status = TableDecl::State;
        t.statusColumn = static_cast<oid>(parseInteger(w[3]));
        t.valid = static_cast<long>(parseInteger(w[4]));
        t.invalid = static_cast<long>(parseInteger(w[5]));
    } else if (w.size() != 2) {
        throw std::invalid_argument(
            "expected: table ENTRY [rowstatus COLUMN | state COLUMN VALID INVALID] "
            "[index LO..HI] [no-overwrite]");
    }
    if (t.noOverwrite && t.status != TableDecl::State)
        throw std::invalid_argument("no-overwrite is a rule of state tables");
    // A second declaration of the same entry is refused, so tableOf always finds one table.
    for (const auto& other : image.tables)
        if (other.entry == t.entry)
            throw std::invalid_argument("table declared twice");
    image.tables.push_back(t);
}

// "unique ENTRY COLUMN[,COLUMN...] [where COLUMN=VALUE]"
std::pair<Oid, UniqueRule> parseUnique(const std::vector<std::string>& w) {
    // Example: unique E 2,3 where 5=1 gives columns {2, 3} and condition column 5 equal to 1.
    if (w.size() != 3 && !(w.size() == 5 && w[3] == "where"))
        throw std::invalid_argument(
            "expected: unique ENTRY COLUMN[,COLUMN...] [where COLUMN=VALUE]");
    UniqueRule rule;
    std::stringstream list(w[2]);
    for (std::string item; std::getline(list, item, ',');)
        rule.columns.push_back(static_cast<oid>(parseInteger(item)));
    if (w.size() == 5) {
        const size_t equals = w[4].find('=');
        if (equals == std::string::npos)
            throw std::invalid_argument("a condition is COLUMN=VALUE");
        rule.where = {static_cast<oid>(parseInteger(w[4].substr(0, equals))),
                      parseInteger(w[4].substr(equals + 1))};
    }
    // The entry is returned apart because the rule is attached to its table only in finish.
    return {parseOid(w[1]), rule};
}

// A column line kept with its origin until finish can find its table.
struct PendingColumn {
    Oid entry;
    oid column;
    ColumnDecl decl;
    std::string source;
    int line;
};

// A table whose rows hang under the rows of another, declared before or after either.
struct PendingParent {
    Oid entry;
    Oid parent;
    std::string source;
    int line;
};

PendingColumn parseColumn(std::vector<std::string> w, const std::string& source, int line) {
    PendingColumn p{{}, 0, {}, source, line};
    // read-only is taken only when more than five words remain; with five, the last word is the
    // DEFAULT.
    if (w.size() > 5 && w.back() == "read-only") {
        p.decl.readOnly = true;
        w.pop_back();
    }
    expectCount(w, 5, 7,
                "column ENTRY COLUMN SYNTAX DEFAULT|index|required [CONSTRAINT VALUE] [read-only]");
    p.entry = parseOid(w[1]);
    p.column = static_cast<oid>(parseInteger(w[2]));
    p.decl.type = typeOfSyntax(w[3]);
    // DEFAULT is either index (the value comes from the row index), required (no default, so the
    // SET must supply it) or a value parsed with the column's syntax.
    if (w[4] == "index") {
        if (p.decl.type != ASN_INTEGER && p.decl.type != ASN_GAUGE)
            throw std::invalid_argument("an index column is INTEGER or Gauge32");
        p.decl.fromIndex = true;
    } else if (w[4] != "required") {
        p.decl.defaultValue = parseValue(w[3], w[4]);
    } else if (p.decl.readOnly) {
        throw std::invalid_argument("a read-only column needs a default");
    }
    p.decl.constraint = parseConstraint(w, 5);
    return p;
}

void parseLive(Image& image, const std::vector<std::string>& w) {
    // The form is picked by its second word and its exact word count; anything else throws with
    // all four forms listed.
    if (w.size() == 3 && w[1] == "uptime") {
        image.uptime.push_back(parseOid(w[2]));
    } else if (w.size() == 4 && w[1] == "counters") {
        image.counters.push_back({parseOid(w[2]), static_cast<unsigned long>(parseInteger(w[3]))});
    } else if (w.size() == 4 && w[1] == "leds") {
        image.leds.push_back({parseOid(w[2]), static_cast<size_t>(parseInteger(w[3]))});
    } else if (w.size() == 5 && w[1] == "link-down") {
        image.linkDown.push_back({parseOid(w[2]), parseValue(w[3], w[4])});
    } else {
        throw std::invalid_argument(
            "expected: live uptime OID | live counters PREFIX PER-SECOND | live leds OID "
            "FIRST-PORT-OCTET | live link-down COLUMN SYNTAX VALUE");
    }
}

// "require LEFT OP [FACTOR *] RIGHT [+|- OFFSET]"
Requirement parseRequirement(const std::vector<std::string>& w) {
    static const std::map<std::string, Requirement::Op> ops = {
        {"<", Requirement::Less},          {"<=", Requirement::LessEqual},
        {"=", Requirement::Equal},         {"!=", Requirement::NotEqual},
        {">=", Requirement::GreaterEqual}, {">", Requirement::Greater},
    };
    const char* form = "require LEFT <|<=|=|!=|>=|> [FACTOR *] RIGHT [+|- OFFSET]";
    expectCount(w, 4, 8, form);
    Requirement r;
    r.left = parseOid(w[1]);
    auto op = ops.find(w[2]);
    if (op == ops.end())
        throw std::invalid_argument(std::string("expected: ") + form);
    r.op = op->second;
    size_t at = 3;
    // Example: require A <= 2 * B - 10 gives op LessEqual, factor 2, right B and offset -10. A
    // factor is read only when a word follows "*".
    if (w.size() > at + 2 && w[at + 1] == "*") {
        r.factor = parseInteger(w[at]);
        at += 2;
    }
    r.right = parseOid(w[at++]);
    // An offset is taken only when it is exactly the last two words; any other leftover words
    // throw.
    if (at + 2 == w.size() && (w[at] == "+" || w[at] == "-")) {
        r.offset = parseInteger(w[at + 1]) * (w[at] == "-" ? -1 : 1);
        at += 2;
    }
    if (at != w.size())
        throw std::invalid_argument(std::string("expected: ") + form);
    return r;
}

void addObject(std::map<Oid, Value>& objects, const std::vector<std::string>& w) {
    expectCount(w, 3, 3, "OID SYNTAX VALUE");
    Oid name = parseOid(w[0]);
    // A repeated instance name is refused here. loadState passes a fresh map for each line, so
    // there later lines win instead.
    if (!objects.emplace(name, parseValue(w[1], w[2])).second)
        throw std::invalid_argument("instance " + formatOid(name) + " given twice");
}

template <typename LineParser>
void forEachLine(const std::string& text, const std::string& source, LineParser parse) {
    std::istringstream in(text);
    int number = 0;
    // Line numbers start at 1. Blank and comment-only lines are skipped.
    for (std::string line; std::getline(in, line);) {
        ++number;
        try {
            auto words = tokenize(line);
            if (!words.empty())
                parse(words, line, number);
        } catch (const ImageError&) {
            // An ImageError already names its file and line (an included file's), so it passes
            // through unchanged. Other errors get this source and line prefixed.
            throw;  // from an included file, which it names
        } catch (const std::exception& e) {
            throw ImageError(source + ":" + std::to_string(number) + ": " + e.what());
        }
    }
}

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw ImageError(path + ": cannot be read");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The rest of a line after its first word.
std::string afterFirstWord(const std::string& line) {
    // The remainder keeps its leading blank: "each-port 1.{port} X" gives " 1.{port} X". A
    // one-word line gives "".
    size_t start = line.find_first_not_of(" \t");
    size_t end = line.find_first_of(" \t", start);
    return end == std::string::npos ? "" : line.substr(end);
}

// "{name}" replaced by the row's values; an unknown name is a fault.
std::string substitute(const std::string& text, const Placeholders& row) {
    std::string out;
    size_t at = 0;
    // Example: "a{port}b" with port = 3 gives "a3b". A '}' with no '{' before it is copied as is.
    for (size_t open; (open = text.find('{', at)) != std::string::npos;) {
        size_t close = text.find('}', open);
        if (close == std::string::npos)
            throw std::invalid_argument("'{' without '}'");
        auto value = row.find(text.substr(open + 1, close - open - 1));
        if (value == row.end())
            throw std::invalid_argument("no placeholder " + text.substr(open, close - open + 1) +
                                        " here");
        out += text.substr(at, open - at) + value->second;
        at = close + 1;
    }
    return out + text.substr(at);
}

// The first words that mark a repeated line, with the rows each repeats over.
const std::map<std::string, Each>& eachWords() {
    static const std::map<std::string, Each> words = {
        {"each-stack", Each::Stack},        {"each-unit", Each::Unit},
        {"each-port", Each::Port},          {"each-linked-port", Each::LinkedPort},
        {"each-port-side", Each::PortSide},
    };
    return words;
}

// Reads one image and the files it includes into one Image.
class ImageParser {
public:
    // models_ is held by reference, so the vector must outlive the parser. A non-empty list
    // replaces the slots of the stack line.
    explicit ImageParser(const std::vector<const Model*>& models) : models_(models) {}

    Image finish() {
        // The pending items are attached in the order they were read. A column given twice keeps
        // its later declaration, and unique rules accumulate.
        if (!models_.empty() && !layout_)
            throw ImageError("the image has no stack or standalone line for the models to replace");
        // Columns may be declared before their table, in any file.
        for (auto& c : columns_) {
            try {
                tableOf(image_, c.entry).columns[c.column] = c.decl;
            } catch (const std::exception& e) {
                throw ImageError(c.source + ":" + std::to_string(c.line) + ": " + e.what());
            }
        }
        for (auto& u : unique_) {
            try {
                tableOf(image_, u.entry).unique.push_back(u.rule);
            } catch (const std::exception& e) {
                throw ImageError(u.source + ":" + std::to_string(u.line) + ": " + e.what());
            }
        }
        for (const auto& p : parents_) {
            try {
                // The parent entry must also be a declared table.
                tableOf(image_, p.parent);
                tableOf(image_, p.entry).parent = p.parent;
            } catch (const std::exception& e) {
                throw ImageError(p.source + ":" + std::to_string(p.line) + ": " + e.what());
            }
        }
        // The image is moved out, so finish is called once, after parse.
        return std::move(image_);
    }

    void parse(const std::string& text, const std::string& source) {
        namespace fs = std::filesystem;
        // The canonical path stays on open_ while its lines are read, so include can spot a file
        // that includes itself.
        open_.push_back(fs::weakly_canonical(fs::absolute(source)));
        forEachLine(text, source,
                    [&](const std::vector<std::string>& w, const std::string& line, int number) {
                        parseLine(w, line, source, number);
                    });
        open_.pop_back();
    }

private:
    void parseLine(const std::vector<std::string>& w, const std::string& text,
                   const std::string& source, int line) {
        const std::string& word = w[0];
        // Instance lines are checked first, so an OID is never taken for a directive.
        if (isObjectLine(word)) {
            addObject(image_.objects, w);
        } else if (auto each = eachWords().find(word); each != eachWords().end()) {
            repeat(each->second, afterFirstWord(text), source, line);
        } else if (word == "include") {
            expectCount(w, 2, 2, "include FILE");
            include(w[1], source);
        } else if (word == "stack" || word == "standalone") {
            parseStack(w);
        } else if (word == "writable") {
            expectCount(w, 2, 4, "writable OID [CONSTRAINT VALUE]");
            image_.writable.emplace_back(parseOid(w[1]), parseConstraint(w, 2));
        } else if (word == "table") {
            parseTable(image_, w);
        } else if (word == "column") {
            columns_.push_back(parseColumn(w, source, line));
        } else if (word == "unique") {
            auto [entry, rule] = parseUnique(w);
            unique_.push_back({entry, rule, source, line});
        } else if (word == "parent") {
            expectCount(w, 3, 3, "parent ENTRY PARENT-ENTRY");
            parents_.push_back({parseOid(w[1]), parseOid(w[2]), source, line});
        } else if (word == "live") {
            parseLive(image_, w);
        } else if (word == "require") {
            image_.requirements.push_back(parseRequirement(w));
        } else if (word == "keep-row") {
            expectCount(w, 3, 3, "keep-row ENTRY INDEX");
            // An index of one arc is a number; longer ones are dotted.
            Oid index = w[2].find('.') == std::string::npos
                            ? Oid{static_cast<oid>(parseInteger(w[2]))}
                            : parseOid(w[2]);
            image_.keptRows.push_back({parseOid(w[1]), std::move(index)});
        } else if (word == "huge-table") {
            expectCount(w, 3, 3, "huge-table ENTRY ROWS");
            // A later huge-table line replaces an earlier one.
            image_.hugeTable = HugeTable{parseOid(w[1]), static_cast<size_t>(parseInteger(w[2]))};
        } else {
            throw std::invalid_argument("unknown directive '" + word + "'");
        }
    }

    void parseStack(const std::vector<std::string>& w) {
        if (layout_)
            throw std::invalid_argument("the stack is given twice");
        StackLayout layout;
        layout.standalone = w[0] == "standalone";
        if (layout.standalone)
            expectCount(w, 2, 2, "standalone MODEL");
        // With --models given, the words after "stack" are ignored and the models form the slots.
        layout.slots = models_.empty() ? parseSlots({w.begin() + 1, w.end()}) : models_;
        // A stand-alone layout must be exactly one slot, and that slot must hold a model.
        if (layout.standalone && (layout.slots.size() != 1 || !layout.slots[0]))
            throw std::invalid_argument(models_.empty()
                                            ? "a stand-alone switch is one unit"
                                            : "--models: a stand-alone switch is one unit");
        // The stack's own objects go in before layout_ is set, so they come before any each- line.
        addStackObjects(image_, layout);
        layout_ = layout;
    }

    // The line once for every row of the stack, unit, port or port side, placeholders filled.
    void repeat(Each each, const std::string& text, const std::string& source, int line) {
        if (!layout_)
            throw std::invalid_argument("each- lines follow the image's stack or standalone line");
        // The layout is fixed once set, so each kind's rows are built on first use and cached in
        // rows_.
        auto rows = rows_.find(each);
        if (rows == rows_.end())
            rows = rows_.emplace(each, placeholderRows(*layout_, each)).first;
        for (const auto& row : rows->second) {
            std::string expanded = substitute(text, row);
            auto words = tokenize(expanded);
            if (words.empty())
                throw std::invalid_argument("an each- line repeats a line, and there is none");
            // A repeated line cannot include, set the stack or repeat again, so expansion never
            // nests. Errors still point at the each- line's source and line.
            if (words[0] == "include" || words[0] == "stack" || words[0] == "standalone" ||
                eachWords().count(words[0]))
                throw std::invalid_argument("an each- line cannot repeat '" + words[0] + "'");
            parseLine(words, expanded, source, line);
        }
    }

    // The file is read as if its lines stood in place of the include line.
    void include(const std::string& name, const std::string& source) {
        namespace fs = std::filesystem;
        // The name is resolved against the including file's directory: including common/b.img from
        // images/a.img reads images/common/b.img.
        fs::path path = fs::path(source).parent_path() / name;
        std::error_code error;
        if (!fs::is_regular_file(path, error))
            throw std::invalid_argument("cannot include '" + name + "': no such file (" +
                                        path.string() + ")");
        fs::path canonical = fs::weakly_canonical(fs::absolute(path));
        // Only files still being read count as a cycle, so one file may be included twice in a
        // row.
        for (const auto& open : open_)
            if (open == canonical)
                throw std::invalid_argument("cannot include '" + name +
                                            "': include cycle, the file is already being read");
        std::string text;
        try {
            text = readWhole(path.string());
        } catch (const ImageError&) {
            // Turned into invalid_argument so forEachLine prefixes the include line's location.
            throw std::invalid_argument("cannot include '" + name + "': cannot be read");
        }
        parse(text, path.string());
    }

    const std::vector<const Model*>& models_;
    Image image_;
    std::vector<PendingColumn> columns_;
    struct PendingUnique {
        Oid entry;
        UniqueRule rule;
        std::string source;
        int line;
    };
    std::vector<PendingUnique> unique_;
    std::vector<PendingParent> parents_;
    std::vector<std::filesystem::path> open_;  // the files being read, the outermost first
    std::optional<StackLayout> layout_;
    std::map<Each, std::vector<Placeholders>> rows_;
};

}  // namespace

// One parser reads the top file and its includes, then finish attaches the pending declarations.
Image parseImage(const std::string& text, const std::string& source,
                 const std::vector<const Model*>& models) {
    ImageParser parser(models);
    parser.parse(text, source);
    return parser.finish();
}

Image loadImage(const std::string& path, const std::vector<const Model*>& models) {
    return parseImage(readWhole(path), path, models);
}

StateChanges loadState(const std::string& path) {
    StateChanges changes;
    forEachLine(readWhole(path), path,
                [&](const std::vector<std::string>& w, const std::string&, int) {
                    // "deleted OID" records a removal as nullopt; any other line is OID SYNTAX
                    // VALUE. A later line for the same OID overrides an earlier one.
                    if (w[0] == "deleted") {
                        expectCount(w, 2, 2, "deleted OID");
                        changes[parseOid(w[1])] = std::nullopt;
                    } else {
                        std::map<Oid, Value> one;
                        addObject(one, w);
                        changes[one.begin()->first] = one.begin()->second;
                    }
                });
    return changes;
}

namespace {

// Through a temporary file and a rename: a reader sees the old content or the new, never part.
void replaceFile(const std::string& path, const std::string& text) {
    // The temporary file sits beside the target so the rename replaces it in one step.
    std::string temporary = path + ".new";
    FILE* out = std::fopen(temporary.c_str(), "wb");
    if (!out)
        throw ImageError(temporary + ": cannot be written");
    // The data is flushed and fsync'd before the rename, so the rename never exposes unwritten
    // data.
    bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                   std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    written = std::fclose(out) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        // On any failure the temporary file is removed and the target is left untouched.
        std::remove(temporary.c_str());
        throw ImageError(path + ": cannot be written");
    }
}

}  // namespace

void writeState(const std::string& path, const StateChanges& changes) {
    // tokenize reads the header as a comment, so loadState reads this file back. Lines come out in
    // OID order because the map is ordered.
    std::string text = "# changes made by SET since the image was first served\n";
    for (const auto& [name, value] : changes)
        text +=
            (value ? formatOid(name) + " " + formatValue(*value) : "deleted " + formatOid(name)) +
            "\n";
    replaceFile(path, text);
}

void dumpInstances(const std::string& path, const std::map<Oid, Value>& instances) {
    std::string text;
    // Same format as image instance lines, without a header.
    for (const auto& [name, value] : instances)
        text += formatOid(name) + " " + formatValue(value) + "\n";
    replaceFile(path, text);
}

}  // namespace qsxsim
