"""Reading and rewriting one context of a Qt translation (.ts) file; used by every generator of .ts contexts.

A context block stands as "<context>\\n    <name>NAME</name>\\n", its messages, and "</context>". The generators
replace the messages of their own contexts and leave every other byte of the file as it is.
"""
import re
import sys
from xml.sax.saxutils import escape

_QUOTE = {'"': "&quot;"}


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def write(path, content):
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)


def message(source, translation, one_line=False):
    """A <message> element, indented for its context. A translation of None is written as an unfinished, empty
    one. one_line puts the whole message on one line, as the contexts of the windows' interface texts have it."""
    if translation is None:
        tr = '<translation type="unfinished"></translation>'
    else:
        tr = "<translation>%s</translation>" % escape(translation, _QUOTE)
    source = escape(source, _QUOTE)
    if one_line:
        return "    <message><source>%s</source>%s</message>\n" % (source, tr)
    return "    <message>\n        <source>%s</source>\n        %s\n    </message>\n" % (source, tr)


def _pattern(name):
    return re.compile(r"(<context>\n    <name>%s</name>\n)(.*?)(</context>)" % re.escape(name), re.S)


def context_body(content, name):
    """The messages of the context, as they stand in the file; the program stops when there is no such context."""
    match = _pattern(name).search(content)
    if not match:
        sys.exit("context %s not found" % name)
    return match.group(2)


def replace_context(content, name, body):
    """The file's content with the messages of the context replaced by body."""
    context_body(content, name)
    return _pattern(name).sub(lambda m: m.group(1) + body + m.group(3), content, count=1)

