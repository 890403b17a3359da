#!/usr/bin/env bash
# The check of the editors' ways around const on small source trees: the program's own tree
# passes; a const_cast, each way of writing a variable at namespace scope that is not const, and
# each way of writing a member that holds the main window, the program state or the host by a
# plain reference or pointer fail it, named with file and line; what is const, held by DataRef,
# or no variable or member at all, passes, and so does what stands outside the editors.
set -uo pipefail
check="$(dirname "$0")/check_editor_const.pl"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

# A tree whose editors/fm/FILE holds the LINES from its line 4 on, inside a namespace, beside a
# header of another editor and a link folder the check does not look at.
tree() {
    local file=$1 dir
    shift
    dir=$(mktemp -d "$tmp/tree.XXXX")
    mkdir -p "$(dirname "$dir/editors/fm/$file")" "$dir/editors/dtmf" "$dir/link"
    printf 'int link_count = 0;\nvoid f() { const_cast<int&>(x) = 1; }\n' >"$dir/link/l.cpp"
    printf 'struct Link {\n    ProgramFrame& main;\n};\n' >>"$dir/link/l.cpp"
    printf '#pragma once\nnamespace zepha {\nconstexpr int Rows = 8;\n}\n' >"$dir/editors/dtmf/d.h"
    {
        printf '#include "editors/dtmf/d.h"\n\nnamespace zepha {\n'
        printf '%s\n' "$@"
        printf '} // namespace zepha\n'
    } >"$dir/editors/fm/$file"
    echo "$dir"
}

# expect NAME STATUS WANT DIR: the check of DIR exits with STATUS and says exactly WANT.
expect() {
    local name=$1 status=$2 want=$3 dir=$4 out got
    out=$("$check" "$dir" 2>&1)
    got=$?
    if [ "$got" != "$status" ] || [ "$out" != "$want" ]; then
        echo "FAIL $name: exit $got, expected $status; it said:"
        echo "$out"
        [ -n "$want" ] && echo "instead of:" && echo "$want"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

variable="a variable at namespace scope that is not const:"

# finds NAME FILE LINE WHAT LINES...: the check of editors/fm/FILE holding the LINES fails,
# naming WHAT (a const_cast, or the variable's name) at LINE and nothing else.
finds() {
    local name=$1 file=$2 line=$3 what=$4
    shift 4
    [ "$what" != const_cast ] && what="$variable $what"
    expect "$name" 1 "editors/fm/$file:$line: $what" "$(tree "$file" "$@")"
}
# holds NAME FILE LINE CLASS MEMBER LINES...: the check of editors/fm/FILE holding the LINES
# fails, naming the MEMBER that holds CLASS plainly at LINE and nothing else.
holds() {
    local name=$1 file=$2 line=$3 class=$4 member=$5
    shift 5
    local what="a member that holds $class by a plain reference or pointer (hold it by DataRef)"
    expect "$name" 1 "editors/fm/$file:$line: $what: $member" "$(tree "$file" "$@")"
}
# passes NAME LINES...: the check of a file holding the LINES passes.
passes() {
    local name=$1
    shift
    expect "$name" 0 "" "$(tree f.cpp "$@")"
}

expect "the program's tree" 0 "" "$(dirname "$0")/../../src"

finds "a const_cast in a const member" f.cpp 5 const_cast \
    'void W::showData() const {' '    const_cast<W*>(this)->store();' '}'
finds "a const_cast in a header" f.h 4 const_cast \
    'inline int& at(const int& x) { return const_cast<int&>(x); }'
finds "a variable" f.cpp 4 shown 'int shown = 0;'
finds "a static variable" f.cpp 4 busy 'static bool busy;'
finds "a variable in a header" f.h 4 rows 'inline std::vector<int> rows;'
finds "a variable in an unnamed namespace" f.cpp 5 ticks 'namespace {' 'int ticks = 0;' '}'
finds "a variable in a nested namespace" f.cpp 5 last 'namespace fm::detail {' 'QString last;' '}'
finds "a variable in an extern C block" f.cpp 6 errors \
    'extern "C" {' 'int callback(int x);' 'int errors;' '}'
finds "a variable after a function and a class" f.cpp 6 current \
    'int twice(int x) { return 2 * x; }' 'struct Row { int a; };' 'Row current{};'
finds "a variable after a constructor" f.cpp 5 made \
    'W::W(int a) : Form(a), rows_{a}, ok_(true) { build(); }' 'int made = 0;'
finds "a variable of a class defined with it" f.cpp 4 state 'struct { int a; } state;'
finds "a pointer to const" f.cpp 4 title 'const char* title = "FM";'
finds "a reference" f.cpp 4 state 'ProgramState& state = programState();'
finds "a pointer to a function" f.cpp 4 onRead 'void (*onRead)(const char* text) = nullptr;'
finds "a lambda" f.cpp 4 show 'auto show = [](int x) { return x; };'
finds "an array" f.cpp 4 limits 'int limits[4] = {1, 2, 3, 4};'
finds "a variable over three lines" f.cpp 4 names \
    'std::map<int,' '         std::string>' '    names;'
finds "an extern variable" f.h 4 shared 'extern int shared;'
finds "a template variable" f.h 4 zero 'template <class T> T zero{};'
finds "a variable in a deeper folder" sub/f.cpp 4 deep 'int deep = 1;'

passes "functions, declared and defined" 'int twice(int x);' \
    'static void clear(Row& r) { r = {}; }' '[[nodiscard]] auto rows() -> int { return 1; }'
passes "a template function" \
    'template <class T>' 'T pick(T a, T b = T{}) { return a < b ? a : b; }'
passes "operators" 'bool operator==(const Row& a, const Row& b) { return a.x == b.x; }' \
    'Row& Row::operator=(const Row& o) = default;'
passes "a constructor with its variables, a destructor" 'W::W(int a) : Form(a), rows_{a} {' \
    '    int local = 0;' '    static int calls = 0;' '}' 'W::~W() = default;'
passes "a class with members" 'class W : public Form {' '    int count_ = 0;' \
    '    static int made_;' '    mutable int x_;' '};'
passes "types and names" 'using Rows = std::array<int, 8>;' 'typedef int Cell;' \
    'namespace alias = fm;' 'enum class Page { High, Low };' 'struct Row;'
passes "a static check" 'static_assert(sizeof(int) == 4, "int");'
passes "a constant" 'const int Rows = 8;'
passes "a constexpr table" 'constexpr std::array<int, 2> Steps{1, 2};'
passes "a static constant" 'static const QString Title = QStringLiteral("FM");'
passes "a const pointer to const" 'const char* const Title = "FM";'
passes "a const pointer" 'int* const Cell = nullptr;'
passes "a const pointer to a function" 'void (*const OnRead)(const char* text) = nullptr;'
passes "a reference to const" 'const Table& Defaults = defaults();'
passes "a const written after the type" 'int const Rows = 8;'
passes "a const lambda" 'const auto show = [](int x) { return x; };'
passes "a const object of a class defined with it" 'const struct { int a; } Layout{1};'
passes "words in comments and texts" '// int count = 0; const_cast<int&>(x)' \
    '/* static int n;' '   const_cast */' 'const char* const Text = "int n = 0; const_cast";' \
    'const auto Raw = R"(int n; const_cast)";'
passes "preprocessor lines" '#define SET(x) int x = 0; const_cast<int&>(x)' '#if 0' '#endif'
passes "numbers with separators, a quote" "constexpr int Big = 1'000'000;" \
    "constexpr char Quote = '\\'';"

holds "a reference to the main window" f.h 5 ProgramFrame main_ \
    'class W : public Form {' '    ProgramFrame& main_;' '};'
holds "a pointer to the program state, with an initializer" f.h 5 ProgramState s \
    'struct Context {' '    ProgramState* s = nullptr;' '};'
holds "a const pointer to the host" f.h 6 FormHost host_ \
    'class W {' 'private:' '    FormHost* const host_;' '};'
holds "a qualified name in a nested struct, a brace initializer" f.h 7 ProgramState s \
    'class W {' 'public:' '    struct Sink {' '        zepha::ProgramState& s{state()};' '    };' \
    '};'
holds "a member after a constructor and member functions" f.h 12 ProgramFrame main_ \
    'class W : public Form {' '    Q_OBJECT' 'public:' \
    '    W(FormHost& host, ProgramFrame& main) : Form(QStringLiteral("w"), host), main_(main) {' \
    '    }' \
    '    ProgramState& state() { return main_.state(); }' '    void showData() const override;' \
    'private:' '    ProgramFrame& main_;' '};'
holds "a member of a class template" f.h 6 ProgramState s_ \
    'template <class Stage>' 'class Shell : public SignalForm {' '    ProgramState& s_;' '};'
holds "a static member" f.h 5 FormHost current \
    'struct Windows {' '    static FormHost* current;' '};'
holds "a pointer in a container" f.h 5 ProgramState states_ \
    'class W {' '    std::vector<const int*, ProgramState*> states_;' '};'
holds "a class defined in a source" f.cpp 6 ProgramFrame frame \
    'namespace {' 'struct Holder {' '    ProgramFrame&& frame;' '};' '}'

passes "members held by DataRef or as const, functions" 'class W : public Form {' 'public:' \
    '    W(FormHost& host, ProgramFrame& main);' '    ProgramState& state();' \
    '    const FormHost& windows() const { return host(); }' \
    '    virtual ProgramFrame* frame() = 0;' '    void (*onRead)(ProgramState& s) = nullptr;' \
    '    std::function<void(ProgramState&)> apply;' 'private:' '    DataRef<ProgramFrame> main_;' \
    '    DataRef<ProgramState> s_;' '    const ProgramState& shown_;' \
    '    const zepha::ProgramState* last_ = nullptr;' '    ProgramState const& t_;' \
    '    ProgramStateView view_;' '    enum class Page { High, Low };' '};'
passes "references in functions' bodies" 'void W::store() {' \
    '    ProgramState& s = main_->state();' '    FormHost* windows = &host();' '}' \
    'struct X {' '    void f() {' '        ProgramFrame& m = main();' '    }' '};'

# Every finding is named, in the order of the file, and those after the first too.
expect "three findings" 1 "editors/fm/f.cpp:4: $variable a
editors/fm/f.cpp:5: const_cast
editors/fm/f.cpp:6: $variable b" \
    "$(tree f.cpp 'int a = 0;' 'void f() { const_cast<int&>(a) = 1; }' 'static int b;')"

exit $((failures > 0))
