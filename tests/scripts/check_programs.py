#!/usr/bin/env python3
"""Holds the scripts to the program list, so a fresh machine gets every tool they call.

Reads the programs that scripts/setup, scripts/test, scripts/play and scripts/fuzz call (every
simple command, command substitutions and trap bodies included; the build's own tools from the
CMake files: the generator, the compilers, find_program, and the COMMANDs of custom commands and
tests) and fails when:
- a script or the build calls a program that scripts/programs.txt does not name;
- a script calls a program after its require_programs line that the line does not check;
- scripts/programs.txt names a package that scripts/packages.txt does not install.

Run by ctest (also checks its own reader over a table of snippets); exits non-zero on a failure."""
import re
import sys
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
SCRIPTS = ROOT / 'scripts'
CHECKED = ('setup', 'test', 'play', 'fuzz')
CHECK_FUNCTION = 'require_programs'

BUILTINS = set('''
    . : [ [[ alias bg break builtin caller cd command compgen complete continue declare dirs disown
    echo enable eval exec exit export false fc fg getopts hash help history jobs kill let local
    logout mapfile popd printf pushd pwd read readarray readonly return set shift shopt source
    suspend test times trap true type typeset ulimit umask unalias unset wait'''.split())
RESERVED = set('if then elif else fi do done while until ! { } time ]] esac'.split())
HEADERS = {'for', 'case', 'select', 'function'}
# Programs that run the rest of their words as a command, with their options that take a value.
WRAPPERS = {'xargs': {'-n', '-L', '-P', '-I', '-d', '-s', '-E', '-a'},
            'sudo': {'-u', '-g', '-C', '-D'},
            'env': {'-u', '-C'},
            'xvfb-run': {'-n', '-s', '-f', '-e', '-p', '-w'},
            'nice': {'-n'},
            'nohup': set()}
ASSIGNMENT = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?=')
ARRAY_EXPANSION = re.compile(r'^"?\$\{[A-Za-z_][A-Za-z0-9_]*\[@\]\}"?$')
FUNCTION = re.compile(r'^\s*(?:function\s+)?([A-Za-z_][A-Za-z0-9_-]*)\s*\(\)\s*\{', re.M)
DYNAMIC = '\0'  # stands for an expansion inside a word's text


class Word:
    def __init__(self):
        self.text = ''
        self.raw = ''
        self.started = False

    @property
    def literal(self):
        return DYNAMIC not in self.text


class Reader:
    """A small reader of the bash the scripts are written in: splits a text into simple
    commands, each a list of words, descending into $( ), <( ), backticks and double quotes."""

    def __init__(self, text):
        self.text = text
        self.i = 0
        self.commands = []  # [(line, [Word])]

    def read(self):
        self.block(None)
        return self.commands

    def peek(self, n=0):
        j = self.i + n
        return self.text[j] if j < len(self.text) else ''

    def line(self):
        return self.text.count('\n', 0, self.i) + 1

    def block(self, closer):
        """Reads commands until `closer` (')' or '`'), or the end for None."""
        words, word, line = [], Word(), self.line()
        skip_next = False
        cases = []  # per open case statement: whether a pattern comes next

        def end_word():
            nonlocal word, skip_next, cases
            if word.started:
                if skip_next:
                    skip_next = False
                else:
                    words.append(word)
            word = Word()
            if len(words) == 3 and words[0].raw == 'case' and words[2].raw == 'in':
                words.clear()
                cases.append(True)

        def end_command():
            nonlocal words, line
            end_word()
            if words:
                self.commands.append((line, words))
            words, line = [], self.line()

        while self.i < len(self.text):
            c = self.peek()
            if not word.started and not words and cases and c not in ' \t\n;':
                if re.match(r'esac\b', self.text[self.i:]):
                    cases.pop()
                    self.i += 4
                    continue
                if cases[-1]:  # a pattern
                    self.i = self.text.index(')', self.i) + 1
                    cases[-1] = False
                    continue
            if c == ';' and self.peek(1) == ';' and cases:
                cases[-1] = True
            if closer and c == closer:
                self.i += 1
                end_command()
                return
            if c == '#' and not word.started:
                while self.i < len(self.text) and self.peek() != '\n':
                    self.i += 1
                continue
            if c == '\\' and self.peek(1) == '\n':  # a line continued
                self.i += 2
                continue
            if c == '\\':
                word.text += self.peek(1)
                word.raw += c + self.peek(1)
                word.started = True
                self.i += 2
                continue
            if c in ' \t':
                self.i += 1
                end_word()
                continue
            if c in '\n;&|':
                self.i += 1
                end_command()
                continue
            if c in '<>':
                if self.peek(1) == '(':  # process substitution
                    self.i += 2
                    self.block(')')
                    word.text += DYNAMIC
                    word.started = True
                    continue
                if word.started and word.raw.isdigit():  # 2>&1
                    word = Word()
                end_word()
                while self.peek() in '<>&':
                    self.i += 1
                if self.peek().isdigit() and self.text[self.i - 1] == '&':
                    self.i += 1
                else:
                    skip_next = True
                continue
            if c == '(':
                if word.started and word.raw.endswith('='):  # an array assignment
                    self.i += 1
                    depth = 1
                    while self.i < len(self.text) and depth:
                        depth += {'(': 1, ')': -1}.get(self.peek(), 0)
                        self.i += 1
                    word.text += DYNAMIC
                    continue
                self.i += 1
                end_command()
                continue
            if c == ')':
                self.i += 1
                end_command()
                continue
            if c == "'":
                end = self.text.index("'", self.i + 1)
                word.text += self.text[self.i + 1:end]
                word.raw += self.text[self.i:end + 1]
                word.started = True
                self.i = end + 1
                continue
            if c == '"':
                start = self.i
                self.i += 1
                while self.peek() != '"':
                    if self.peek() == '\\':
                        word.text += self.peek(1)
                        self.i += 2
                    elif self.peek() in '$`':
                        self.expansion(word)
                    else:
                        word.text += self.peek()
                        self.i += 1
                self.i += 1
                word.raw += self.text[start:self.i]
                word.started = True
                continue
            if c in '$`':
                start = self.i
                self.expansion(word)
                word.raw += self.text[start:self.i]
                word.started = True
                continue
            word.text += c
            word.raw += c
            word.started = True
            self.i += 1
        end_command()

    def expansion(self, word):
        """Reads one $..., $(...), $((...)), ${...} or `...` at self.i into `word`."""
        word.text += DYNAMIC
        if self.peek() == '`':
            self.i += 1
            self.block('`')
            return
        self.i += 1
        c = self.peek()
        if c == '(' and self.peek(1) == '(':  # arithmetic: no commands inside
            depth = 0
            while True:
                depth += {'(': 1, ')': -1}.get(self.peek(), 0)
                self.i += 1
                if depth == 0:
                    return
        if c == '(':
            self.i += 1
            self.block(')')
            return
        if c == '{':  # ${name...}, whose default may hold a $(...)
            self.i += 1
            depth = 1
            while depth:
                if self.peek() in '$`':
                    self.expansion(Word())
                    continue
                depth += {'{': 1, '}': -1}.get(self.peek(), 0)
                self.i += 1
            return
        while self.peek() and (self.peek().isalnum() or self.peek() == '_'):
            self.i += 1
        if self.peek() in '@*#?$!-' and self.text[self.i - 1] == '$':
            self.i += 1


def called_in(words):
    """The programs one simple command calls (a wrapper's command included), with the code it
    hands on to be read (trap and sh -c bodies)."""
    words = list(words)
    while words and words[0].literal and words[0].text in RESERVED:
        words.pop(0)
    if not words or (words[0].literal and words[0].text in HEADERS):
        return [], []
    while words and ASSIGNMENT.match(words[0].raw):
        words.pop(0)
    if not words:
        return [], []
    first, rest = words[0], words[1:]
    if not first.literal:
        # "${cmd[@]}" prefix arrays (such as sudo or nothing) run the words after them.
        return called_in(rest) if ARRAY_EXPANSION.match(first.raw) else ([], [])
    name = first.text
    if '/' in name:  # the project's own programs
        return [], []
    if name == 'trap':
        return [], [rest[0].text] if rest else []
    if name in ('command', 'exec', 'builtin'):
        if rest and rest[0].text in ('-v', '-V'):
            return [], []
        if name == 'exec':
            rest = [w for w in rest if not w.text.startswith('-')]
        return called_in(rest)
    if name == 'eval':
        return [], [' '.join(w.text for w in rest)]
    if name in BUILTINS:
        return [], []
    if name in ('sh', 'bash') and len(rest) >= 2 and rest[0].text == '-c':
        return [name], [rest[1].text]
    if name in WRAPPERS:
        takes_value = WRAPPERS[name]
        j = 0
        while j < len(rest) and (rest[j].text.startswith('-') or ASSIGNMENT.match(rest[j].raw)):
            j += 2 if rest[j].text in takes_value else 1
        inner, code = called_in(rest[j:])
        return [name] + inner, code
    return [name], []


def programs_called(text, functions=()):
    """{program: first line} of every program `text` calls, its own functions left out."""
    functions = set(functions) | set(FUNCTION.findall(text))
    found = {}
    for line, words in Reader(text).read():
        names, codes = called_in(words)
        for code in codes:
            for name, at in programs_called(code, functions).items():
                found.setdefault(name, line + at - 1)
        for name in names:
            if name not in functions:
                found.setdefault(name, line)
    return found


def listed(path):
    """The lines of a list file, split into words, without comments and blank lines."""
    lines = []
    for line in path.read_text().splitlines():
        words = line.split('#', 1)[0].split()
        if words:
            lines.append(words)
    return lines


# The build's tools, from the CMake files.
CMAKE_CALL = re.compile(
    r'\b(add_test|add_custom_command|add_custom_target|find_program)\s*\(', re.I)
# CMake's modules that run a program of their own.
MODULE_PROGRAMS = {'PkgConfig': 'pkg-config', 'Python3': 'python3', 'Git': 'git'}
FIND_PACKAGE = re.compile(r'\bfind_package\s*\(\s*([A-Za-z0-9_]+)', re.I)
EXECUTABLE = re.compile(r'\badd_executable\s*\(\s*([A-Za-z0-9_.+-]+)', re.I)


CMAKE_PIECE = re.compile(r'"((?:[^"\\]|\\.)*)"|#[^\n]*|([()])|([^\s()"#]+)')


def cmake_arguments(text, start):
    """The arguments of the CMake call whose '(' ends at `start`, quotes taken off."""
    args, depth = [], 1
    for m in CMAKE_PIECE.finditer(text, start):
        quoted, paren, bare = m.group(1), m.group(2), m.group(3)
        if paren:
            depth += 1 if paren == '(' else -1
            if depth == 0:
                break
        elif quoted is not None:
            args.append(re.sub(r'\\(.)', r'\1', quoted))
        elif bare:
            args.append(bare)
    return args


def build_programs(cmake_texts):
    """({program: where} the build runs, {program: where} its tests run)."""
    targets = set()
    for text in cmake_texts.values():
        targets.update(EXECUTABLE.findall(text))
    build, tests = {}, {}
    for path, text in cmake_texts.items():
        for m in FIND_PACKAGE.finditer(text):
            if m.group(1) in MODULE_PROGRAMS:
                where = f'{path}:{text.count(chr(10), 0, m.start()) + 1}'
                build.setdefault(MODULE_PROGRAMS[m.group(1)], where)
        for call in CMAKE_CALL.finditer(text):
            kind = call.group(1).lower()
            args = cmake_arguments(text, call.end())
            where = f'{path}:{text.count(chr(10), 0, call.start()) + 1}'
            into = tests if kind == 'add_test' else build
            if kind == 'find_program':
                names = args[2:] if len(args) > 2 and args[1] == 'NAMES' else args[1:2]
                for name in names:
                    into.setdefault(name, where)
                continue
            for k, arg in enumerate(args[:-1]):
                if arg != 'COMMAND':
                    continue
                name = args[k + 1]
                if name.startswith('$') or '/' in name or name in targets:
                    continue
                into.setdefault(name, where)
                if name in ('sh', 'bash') and k + 3 < len(args) and args[k + 2] == '-c':
                    for inner in programs_called(args[k + 3]):
                        into.setdefault(inner, where)
    return build, tests


def script_build_programs(text, build, tests):
    """{program: why} the build calls for this script: the generator, each compiler its
    configurations name (the system's c++ where one names none), the build's and the tests'
    tools."""
    needed = {}
    commands = Reader(text).read()
    wrappers = {name for name, body in function_bodies(text).items()
                if re.search(r'\bcmake\s+-S', body)}
    configures, builds, runs_tests = [], False, False
    for _, words in commands:
        names = [w.text for w in words]
        if not names:
            continue
        if names[0] == 'cmake' and '-S' in names and not any(w.raw == '"$@"' for w in words):
            configures.append(names)
        if names[0] in wrappers:
            configures.append(names)
        if names[0] == 'cmake' and '--build' in names:
            builds = True
        if names[0] == 'ctest':
            runs_tests = True
    if re.search(r'-G\s+Ninja\b', text):
        needed['ninja'] = 'the Ninja generator'
    for names in configures:
        compilers = [n.split('=', 1)[1] for n in names if n.startswith('-DCMAKE_CXX_COMPILER=')]
        for compiler in compilers or ['c++']:
            needed.setdefault(compiler, 'the compiler of a configuration')
    if builds:
        needed.update({name: f'the build ({where})' for name, where in build.items()})
    if runs_tests:
        needed.update({name: f'a test ({where})' for name, where in tests.items()})
    return needed


def function_bodies(text):
    bodies = {}
    for m in FUNCTION.finditer(text):
        end = re.compile(r'^\}', re.M).search(text, m.end())
        bodies[m.group(1)] = text[m.end():end.start() if end else len(text)]
    return bodies


def check_line(text):
    """(line, programs) of the script's require_programs call, or None."""
    for line, words in Reader(text).read():
        if words and words[0].text == CHECK_FUNCTION:
            return line, [w.text for w in words[2:]]
    return None


def check_tree(root):
    failures = []
    packages = {words[0] for words in listed(root / 'scripts' / 'packages.txt')}
    program_lines = listed(root / 'scripts' / 'programs.txt')
    programs = {}
    for words in program_lines:
        if len(words) != 2:
            failures.append(f'scripts/programs.txt: "{" ".join(words)}" is not "program package"')
            continue
        programs[words[0]] = words[1]
        if words[1] not in packages:
            failures.append(f'scripts/programs.txt: {words[0]}\'s package {words[1]} is not in '
                            'scripts/packages.txt')
    cmake_texts = {str(p.relative_to(root)): p.read_text() for p in sorted(root.rglob('*'))
                   if (p.name == 'CMakeLists.txt' or p.suffix == '.cmake')
                   and not any(part.startswith('build') for part in p.relative_to(root).parts)}
    build, tests = build_programs(cmake_texts)
    helper = (root / 'scripts' / 'require-programs.sh').read_text()
    helper_functions = FUNCTION.findall(helper)
    for name in CHECKED:
        text = (root / 'scripts' / name).read_text()
        called = programs_called(text, helper_functions)
        needed = dict(script_build_programs(text, build, tests))
        for program, line in called.items():
            needed.setdefault(program, f'line {line}')
        for program, why in sorted(needed.items()):
            if program not in programs:
                failures.append(f'scripts/{name}: calls {program} ({why}), which '
                                'scripts/programs.txt does not name')
        if name == 'setup':
            continue
        check = check_line(text)
        if check is None:
            failures.append(f'scripts/{name}: no {CHECK_FUNCTION} line checks its programs')
            continue
        at, checked = check
        for program in checked:
            if program not in programs:
                failures.append(f'scripts/{name}:{at}: checks {program}, which '
                                'scripts/programs.txt does not name')
        after = {p: why for p, why in needed.items()
                 if not why.startswith('line ') or int(why.split()[1]) > at}
        for program, why in sorted(after.items()):
            if program not in checked:
                failures.append(f'scripts/{name}:{at}: does not check {program} ({why})')
    return failures


class ReaderTest(unittest.TestCase):
    CASES = [
        ('git ls-files -z -- "*.h" | xargs -0 clang-format --dry-run',
         {'git', 'xargs', 'clang-format'}),
        ('jobs=$(awk \'/Mem/ {print $2}\' /proc/meminfo)', {'awk'}),
        ('echo "($(((now - started) / 60)) min $(date +%s))"', {'date'}),
        ('trap \'kill "$pid" 2>/dev/null || sleep 1; wait\' EXIT', {'sleep'}),
        ('DEBIAN_FRONTEND=x "${sudo_cmd[@]}" apt-get install -y "${missing[@]}"', {'apt-get'}),
        ('xvfb-run -a -s "-screen 0 1x1x24" "$@"', {'xvfb-run'}),
        ('./build/herotown-server --port 0 >"$log" 2>&1 &\npid=$!', set()),
        ('for _ in $(seq 1 100); do\n  [ -n "$a" ] && break\n  sleep 0.1\ndone', {'seq', 'sleep'}),
        ('# grep here is a comment\nrun() {\n  local now\n  now=$(date)\n}\nrun x', {'date'}),
        ('kept=a/$(basename "$f" | cut -d- -f1)-$(sha1sum "$f" | cut -c1-12)',
         {'basename', 'cut', 'sha1sum'}),
        ('if ! command -v x >/dev/null 2>&1; then exit 1; fi', set()),
        ('while read -r a; do :; done < <(sort "$f")', {'sort'}),
        ('root=$(cd "$(dirname "$0")/.." && pwd)\nlist=(cmake ninja)\nexec "$@"', {'dirname'}),
        ('sh -c "rm -rf \'$w\' && mkdir -p \'$w\' && exec \\"$0\\""', {'sh', 'rm', 'mkdir'}),
        ('case $1 in\n  */*) d=${1%/*} ;;\n  x | y) grep a ;;\n  *) sed b ;;\nesac\nhead',
         {'grep', 'sed', 'head'}),
        ('jobs=${JOBS:-$(nproc)}', {'nproc'}),
        ('cmake --build b \\\n  --parallel "$(nproc)" --target x', {'cmake', 'nproc'}),
    ]

    def test_finds_each_program_a_snippet_calls(self):
        for text, expected in self.CASES:
            with self.subTest(text=text):
                self.assertEqual(set(programs_called(text)), expected)

    def test_build_tools_follow_the_configurations(self):
        script = ('suite() {\n  cmake -S . -B "$1" -G Ninja "$@"\n  (cd "$1" && ctest)\n}\n'
                  'suite a\nsuite b -DCMAKE_CXX_COMPILER=clang++\ncmake --build a\n')
        cmake = {'CMakeLists.txt': 'find_program(C ccache)\nfind_package(PkgConfig)\n'
                 'add_executable(gen g.cpp)\n'
                 'add_custom_command(OUTPUT x COMMAND gen x COMMAND ${CMAKE_COMMAND} -E copy a b)\n'
                 'add_test(NAME t COMMAND python3 "check.py")\n'}
        build, tests = build_programs(cmake)
        self.assertEqual((set(build), set(tests)), ({'ccache', 'pkg-config'}, {'python3'}))
        self.assertEqual(set(script_build_programs(script, build, tests)),
                         {'ninja', 'c++', 'clang++', 'ccache', 'pkg-config', 'python3'})


class TreeTest(unittest.TestCase):
    def test_scripts_call_only_listed_and_checked_programs(self):
        failures = check_tree(ROOT)
        self.assertEqual(failures, [], '\n' + '\n'.join(failures))


if __name__ == '__main__':
    unittest.main(verbosity=1)
