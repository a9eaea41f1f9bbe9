#!/usr/bin/python3
"""Turns the guides in docs/ into HTML pages for Windows, which opens .html with the user's
browser but has nothing for .md. Links between the guides follow them (guide.md -> guide.html);
pictures and every other link stay as they are, relative to the same folder. Headings get the
ids GitHub gives them, so that links to a section (#the-settings-file) lead there in the page as
they do on GitHub; each page says its language (the user's guide is Portuguese, the quick start
inicio-rapido Spanish, the others English), so that the browser reads it aloud, hyphenates and translates it as that language.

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


# The guides not written in English, by file name; every other guide is in English.
LANGUAGES = {"guia-do-usuario": "pt-BR", "inicio-rapido": "es"}


def github_slug(value, separator):
    """A heading's id as GitHub makes it: lower case, every character but letters, digits,
    spaces, hyphens and underscores dropped (accented letters kept), each space a hyphen."""
    value = re.sub(r"[^\w\- ]", "", html.unescape(value).strip().lower())
    return value.replace(" ", separator)


def convert(text, language="en"):
    body = markdown.markdown(
        text,
        extensions=["extra", "sane_lists", "toc"],
        extension_configs={"toc": {"slugify": github_slug, "separator": "-"}},
        output_format="html",
    )
    body = GUIDE_LINK.sub(lambda m: f'{m.group(1)}{m.group(2)}.html{m.group(3) or ""}"', body)
    heading = re.search(r"<h1[^>]*>(.*?)</h1>", body, re.DOTALL)
    title = re.sub(r"<[^>]+>", "", heading.group(1)) if heading else "Quorvex APRS Config"
    return (
        "<!DOCTYPE html>\n"
        f'<html lang="{language}">\n<head>\n<meta charset="utf-8">\n'
        '<meta name="viewport" content="width=device-width, initial-scale=1">\n'
        f"<title>{html.escape(html.unescape(title), quote=False)}</title>\n"
        f"<style>{STYLE}</style>\n</head>\n<body>\n{body}\n</body>\n</html>\n"
    )


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: markdown-to-html.py INPUT.md OUTPUT.html\n")
        return 2
    with open(argv[1], encoding="utf-8") as source:
        name = os.path.splitext(os.path.basename(argv[1]))[0]
        page = convert(source.read(), LANGUAGES.get(name, "en"))
    # Written beside and renamed, so that an interrupted build leaves no half page behind.
    partial = argv[2] + ".partial"
    with open(partial, "w", encoding="utf-8", newline="\n") as out:
        out.write(page)
    os.replace(partial, argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
