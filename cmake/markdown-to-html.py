#!/usr/bin/python3
"""Turns the guides in docs/ into HTML pages for Windows, which opens .html with the user's
browser but has nothing for .md. Links between the guides follow them (guide.md -> guide.html);
pictures and every other link stay as they are, relative to the same folder.

Usage: markdown-to-html.py INPUT.md OUTPUT.html
Needs Debian's python3-markdown (the interpreter in /usr/bin, not a private one).
"""
import html
import os
import re
import sys

import markdown

STYLE = """
body { font-family: "Segoe UI", Tahoma, Arial, sans-serif; line-height: 1.5; max-width: 52em;
       margin: 2em auto; padding: 0 1em; color: #1b1b1b; background: #fff; }
code, pre { font-family: Consolas, "Courier New", monospace; font-size: 0.95em; }
pre { background: #f4f4f4; padding: 0.6em 0.8em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #c8c8c8; padding: 0.25em 0.6em; text-align: left; vertical-align: top; }
img { max-width: 100%; }
@media (prefers-color-scheme: dark) {
  body { color: #e8e8e8; background: #1e1e1e; }
  pre { background: #2b2b2b; }
  a { color: #8ab4f8; }
}
"""

# A link to another guide: a relative target ending in .md, with or without an anchor.
GUIDE_LINK = re.compile(r'(href=")(?![a-z][a-z0-9+.-]*:)([^"#]*)\.md(#[^"]*)?"', re.IGNORECASE)


def convert(text):
    body = markdown.markdown(text, extensions=["extra", "sane_lists"], output_format="html")
    body = GUIDE_LINK.sub(lambda m: f'{m.group(1)}{m.group(2)}.html{m.group(3) or ""}"', body)
    heading = re.search(r"<h1[^>]*>(.*?)</h1>", body, re.DOTALL)
    title = re.sub(r"<[^>]+>", "", heading.group(1)) if heading else "Quorvex APRS Config"
    return (
        "<!DOCTYPE html>\n"
        '<html lang="pt-BR">\n<head>\n<meta charset="utf-8">\n'
        '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
        f"<title>{html.escape(html.unescape(title), quote=False)}</title>\n"
        f"<style>{STYLE}</style>\n</head>\n<body>\n{body}\n</body>\n</html>\n"
    )


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: markdown-to-html.py INPUT.md OUTPUT.html\n")
        return 2
    with open(argv[1], encoding="utf-8") as source:
        page = convert(source.read())
    # Written beside and renamed, so that an interrupted build leaves no half page behind.
    partial = argv[2] + ".partial"
    with open(partial, "w", encoding="utf-8", newline="\n") as out:
        out.write(page)
    os.replace(partial, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
