#!/usr/bin/env perl
# Checks the editors for the ways around const that the compiler takes without a word: a
# const_cast; a variable at namespace scope that is not const (static or not, in a header or a
# source, in a named or an unnamed namespace); and a member of a class that holds the main window,
# the program state or the host (ProgramFrame, ProgramState, FormHost) by a plain reference or
# pointer, which a const member uses as it likes, where DataRef (or the window's host()) gives it
# only as const. Each lets a window's const members, its show among them, change what they were
# given only to read. Prints each with its file and line and exits 1; silent and 0 when there is
# none.
#
#     tests/scripts/check_editor_const.pl [SRC]    SRC: the source tree (default: src of the repo)
#
# It reads the code as tokens, comments, texts and preprocessor lines left out. A variable is
# const when it is constexpr, or when the const stands after its last * (a pointer) or anywhere
# without one (a const object, a reference to const). What it does not see: a variable made with
# parentheses (T x(1);), which reads like a declaration of a function; the static members of a
# class defined inside it; and the static variables of a function. A member is plain when a * or
# & follows the class's name with no const before the name (const ProgramState&, ProgramState
# const* pass); a member is what a class's body declares outside its functions' bodies (those of
# nested classes too), a function's parameters and a pointer to a function none. What it does not
# see there: a class defined inside a function, and the three held otherwise than by a * or & of
# their own (std::reference_wrapper, QPointer, a container of pointers).
use strict;
use warnings;
use File::Basename qw(dirname);
use File::Find qw(find);

# The classes a window holds only through DataRef, or through its own const-giving accessors.
my %held = map { $_ => 1 } qw(ProgramFrame ProgramState FormHost);

my $root = $ARGV[0] // dirname($0) . "/../../src";
my $editors = "$root/editors";
die "no folder $editors\n" unless -d $editors;

my @files;
find({ wanted => sub { push @files, $File::Find::name if /\.(h|cpp)$/ && -f $_ }, no_chdir => 1 },
     $editors);
@files = sort @files;

my @found;
for my $file (@files) {
    open(my $in, '<', $file) or die "cannot read $file: $!\n";
    my $text = do { local $/; <$in> };
    close $in;
    (my $shown = $file) =~ s{^\Q$root\E/}{};
    check($shown, tokens($text));
}
print "$_->[0]:$_->[1]: $_->[2]\n" for sort { $a->[0] cmp $b->[0] || $a->[1] <=> $b->[1] } @found;
exit(@found ? 1 : 0);

# The tokens of a file, each [text, line]: names, numbers, punctuation; every text and character
# literal becomes one token "LIT"; comments and preprocessor lines are left out.
sub tokens {
    my ($s) = @_;
    my @t;
    my $line = 1;
    my $at_line_start = 1;
    pos($s) = 0;
    while (pos($s) < length $s) {
        if ($s =~ /\G\n/gc) { ++$line; $at_line_start = 1; next }
        if ($s =~ /\G[ \t\r\f\v]+/gc) { next }
        if ($at_line_start && $s =~ /\G#((?:[^\n\\]|\\.|\\\n)*)/gcs) {
            my $directive = $1;
            $line += () = $directive =~ /\n/g;
            next;
        }
        $at_line_start = 0;
        if ($s =~ m{\G//[^\n]*}gc) { next }
        if ($s =~ m{\G/\*(.*?)\*/}gcs) { $line += () = $1 =~ /\n/g; next }
        # A raw text: R"delim( ... )delim", with any prefix.
        if ($s =~ /\G(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"/gcs) {
            push @t, ['LIT', $line];
            $line += () = $2 =~ /\n/g;
            next;
        }
        if ($s =~ /\G(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*"/gc) { push @t, ['LIT', $line]; next }
        if ($s =~ /\G(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*'/gc) { push @t, ['LIT', $line]; next }
        if ($s =~ /\G([A-Za-z_][A-Za-z0-9_]*)/gc) { push @t, [$1, $line]; next }
        # A number, its digit separators included (0x1'00).
        if ($s =~ /\G(\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.']|)*)/gc) { push @t, ['NUM', $line]; next }
        if ($s =~ /\G(::|->\*?|\.\*|\+\+|--|<<=|>>=|<=>|[-+*\/%^&|!=<>]=|&&|\|\||\.\.\.)/gc) {
            push @t, [$1, $line];
            next;
        }
        if ($s =~ /\G(.)/gcs) { push @t, [$1, $line]; next }
    }
    return \@t;
}

sub report {
    my ($file, $line, $what) = @_;
    push @found, [$file, $line, $what];
}

# Walks the file's tokens: a const_cast anywhere; at namespace scope, each declaration up to its
# ';' (what braces of a class or an initializer hold counts as one token "{}"), or a function
# with its body.
sub check {
    my ($file, $t) = @_;
    for my $tok (@$t) {
        report($file, $tok->[1], "const_cast") if $tok->[0] eq 'const_cast';
    }
    my @statement;
    my $parens = 0;
    my $i = 0;
    my $n = @$t;
    while ($i < $n) {
        my ($x, $line) = @{ $t->[$i] };
        if ($x eq '{') {
            my @words = map { $_->[0] } @statement;
            if ($parens == 0 && opensNamespace(\@words)) {
                @statement = ();
            } else {
                my $open = $i;
                $i = matching($t, $i);
                members($file, $t, $open + 1, $i) if $parens == 0 && opensClass(\@words);
                if ($parens == 0 && functionBody(\@words)) {
                    @statement = ();
                } else {
                    push @statement, ['{}', $line];
                }
            }
        } elsif ($parens > 0) {
            --$parens if $x eq ')';
            ++$parens if $x eq '(';
            push @statement, $t->[$i];
        } elsif ($x eq ';') {
            declaration($file, \@statement);
            @statement = ();
        } elsif ($x eq '}') {
            # The end of a namespace (or of an extern "C" block).
            @statement = ();
        } else {
            ++$parens if $x eq '(';
            push @statement, $t->[$i];
        }
        ++$i;
    }
}

# The index of the '}' that closes the '{' at $i (the last token when none does).
sub matching {
    my ($t, $i) = @_;
    my $depth = 0;
    for (my $j = $i; $j < @$t; ++$j) {
        my $x = $t->[$j][0];
        ++$depth if $x eq '{';
        if ($x eq '}') {
            --$depth;
            return $j if $depth == 0;
        }
    }
    return $#$t;
}

sub opensNamespace {
    my ($w) = @_;
    my @w = @$w;
    shift @w if @w && $w[0] eq 'inline';
    return 1 if @w && $w[0] eq 'namespace';
    return 1 if @w == 2 && $w[0] eq 'extern' && $w[1] eq 'LIT';
    return 0;
}

# Whether the '{' that follows these words opens the body of a class (struct, union).
sub opensClass {
    my @w = withoutHeads(@{ $_[0] });
    return 0 unless @w && $w[0] =~ /^(class|struct|union)$/;
    return !grep { $_ eq '=' || $_ eq '(' } @w;
}

# The members of a class whose body holds the tokens from $from up to (not with) $to: each
# declaration up to its ';', a member function's body left out, a nested class's body walked too.
sub members {
    my ($file, $t, $from, $to) = @_;
    my @statement;
    my $parens = 0;
    for (my $i = $from; $i < $to; ++$i) {
        my $x = $t->[$i][0];
        if ($x eq '{' && $parens == 0) {
            my @words = map { $_->[0] } @statement;
            my $close = matching($t, $i);
            if (opensClass(\@words)) {
                members($file, $t, $i + 1, $close);
                push @statement, ['{}', $t->[$i][1]];
            } elsif (functionBody(\@words)) {
                @statement = ();
            } else {
                push @statement, ['{}', $t->[$i][1]];
            }
            $i = $close;
        } elsif ($x eq ';' && $parens == 0) {
            member($file, \@statement);
            @statement = ();
        } elsif ($x eq ':' && $parens == 0 && @statement && accessSpecifier($statement[-1][0])) {
            @statement = ();
        } else {
            ++$parens if $x eq '(';
            --$parens if $x eq ')';
            push @statement, $t->[$i];
        }
    }
}

# A word before a ':' that ends a class's access specifier ("public:", "private Q_SLOTS:").
sub accessSpecifier {
    return $_[0] =~ /^(public|protected|private|slots|Q_SLOTS|signals|Q_SIGNALS)$/;
}

# One member declaration, its ';' left out: reported when it holds one of the %held classes by a
# plain reference or pointer.
sub member {
    my ($file, $statement) = @_;
    my @w = withoutHeads(map { $_->[0] } @$statement);
    return unless @w;
    return if $w[0] =~ /^(using|typedef|static_assert|friend|template|enum)$/;
    # What stands before the initializer; a function, or a pointer to one, holds nothing.
    my $end = @w;
    for my $k (0 .. $#w) {
        if ($w[$k] eq '{}' || ($w[$k] eq '=' && !($k > 0 && $w[$k - 1] eq 'operator'))) {
            $end = $k;
            last;
        }
    }
    my @declarator = @w[0 .. $end - 1];
    return if grep { $_ eq '(' } @declarator;
    for my $k (0 .. $#declarator) {
        my $class = $declarator[$k];
        next unless $held{$class};
        # The words of this type: from the last '<' or ',' before the name, to the first word after
        # the * and & that follow it.
        my $start = $k;
        --$start while $start > 0 && $declarator[$start - 1] !~ /^(<|,)$/;
        my $j = $k + 1;
        my ($indirect, $const) = (0, grep { $_ eq 'const' } @declarator[$start .. $k - 1]);
        ++$j, ++$const while $j < @declarator && $declarator[$j] eq 'const';
        while ($j < @declarator && $declarator[$j] =~ /^(\*|&|&&|const|volatile)$/) {
            ++$indirect if $declarator[$j] ne 'const' && $declarator[$j] ne 'volatile';
            ++$j;
        }
        next unless $indirect && !$const;
        my ($name) = reverse grep {
            /^[A-Za-z_]/ && !/^(const|volatile|static|mutable|inline|LIT|NUM)$/
        } withoutBrackets(@declarator);
        my ($at) = grep { $_->[0] eq $class } @$statement;
        report($file, $at->[1],
               "a member that holds $class by a plain reference or pointer (hold it by DataRef): "
                   . ($name // '?'));
    }
}

# Without its leading template heads, attributes and extern "C".
sub withoutHeads {
    my @w = @_;
    while (@w) {
        if ($w[0] eq 'template' && @w > 1 && $w[1] eq '<') {
            my $depth = 0;
            my $k = 1;
            for (; $k < @w; ++$k) {
                ++$depth if $w[$k] eq '<';
                --$depth if $w[$k] eq '>';
                last if $depth == 0;
            }
            splice(@w, 0, $k + 1);
        } elsif ($w[0] eq '[' && @w > 1 && $w[1] eq '[') {
            my $k = 2;
            ++$k while $k + 1 < @w && !($w[$k] eq ']' && $w[$k + 1] eq ']');
            splice(@w, 0, $k + 2);
        } elsif ($w[0] eq 'extern' && @w > 1 && $w[1] eq 'LIT') {
            splice(@w, 0, 2);
        } else {
            last;
        }
    }
    return @w;
}

# Whether the '{' that follows these words opens a function's body: a name with its parameters
# before it, and no '=' of an initializer before them (a lambda given to a variable is none). In
# a constructor's list of member initializers, a '{' after a member's name is its initializer.
sub functionBody {
    my @w = withoutHeads(@{ $_[0] });
    return 0 if !@w || $w[0] =~ /^(class|struct|union|enum)$/;
    for my $k (0 .. $#w) {
        return 0 if $w[$k] eq '=' && !($k > 0 && $w[$k - 1] eq 'operator');
        next unless $w[$k] eq '(';
        my $initializers = grep { $_ eq ':' } @w[$k .. $#w];
        return !($initializers && $w[-1] ne ')' && $w[-1] ne '{}');
    }
    return 0;
}

# One declaration at namespace scope, its ';' left out: reported when it makes a variable that
# is not const.
sub declaration {
    my ($file, $statement) = @_;
    return unless @$statement;
    my @w = withoutHeads(map { $_->[0] } @$statement);
    return unless @w;
    return if $w[0] =~ /^(using|typedef|static_assert|namespace|template|friend|concept)$/;
    return if $w[0] eq 'extern' && @w > 1 && $w[1] eq 'template';
    my $line = $statement->[0][1];
    my @declarator = @w;
    my $kind = 0;
    for my $k (0 .. $#w) {
        if ($w[$k] =~ /^(class|struct|union|enum)$/) { $kind = 1; last }
        last if $w[$k] eq '=' || $w[$k] eq '{}' || $w[$k] eq '(';
    }
    if ($kind) {
        # A class, with a variable of it only where a name follows its body.
        my ($body) = grep { $w[$_] eq '{}' } 0 .. $#w;
        return unless defined $body;
        my @after = @w[$body + 1 .. $#w];
        return unless grep { /^[A-Za-z_]/ } @after;
        @declarator = (@w[0 .. $body - 1], @after);
    } else {
        # What stands before the initializer.
        my $end = @w;
        for my $k (0 .. $#w) {
            if ($w[$k] eq '{}' || ($w[$k] eq '=' && !($k > 0 && $w[$k - 1] eq 'operator'))) {
                $end = $k;
                last;
            }
        }
        @declarator = @w[0 .. $end - 1];
        # A function (parameters after a name), not a pointer to one ("(*name)(...)"), which is
        # what stands up to its ')'.
        for my $k (0 .. $#declarator) {
            next unless $declarator[$k] eq '(';
            my $next = $declarator[$k + 1] // '';
            return unless $next eq '*' || $next eq '&' || $next eq '&&' || $next eq '::';
            my ($close) = grep { $declarator[$_] eq ')' } $k .. $#declarator;
            splice(@declarator, $close) if defined $close;
            last;
        }
    }
    return if isConst(@declarator);
    my ($name) = reverse grep { /^[A-Za-z_]/ && !/^(const|volatile|static|inline|LIT|NUM)$/ }
        withoutBrackets(@declarator);
    report($file, $line, "a variable at namespace scope that is not const: " . ($name // '?'));
}

# The words without what template arguments and array bounds hold.
sub withoutBrackets {
    my @out;
    my ($angle, $square) = (0, 0);
    for my $x (@_) {
        if ($x eq '<') { ++$angle; next }
        if ($x eq '>' && $angle > 0) { --$angle; next }
        if ($x eq '[') { ++$square; next }
        if ($x eq ']' && $square > 0) { --$square; next }
        push @out, $x if $angle == 0 && $square == 0;
    }
    return @out;
}

sub isConst {
    my @w = withoutBrackets(@_);
    return 1 if grep { $_ eq 'constexpr' } @w;
    my ($star) = reverse grep { $w[$_] eq '*' } 0 .. $#w;
    my @after = defined $star ? @w[$star + 1 .. $#w] : @w;
    return scalar grep { $_ eq 'const' } @after;
}
