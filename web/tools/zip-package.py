#!/usr/bin/python3
"""Writes a zip of files from a folder, each at the zip's root under its name, compressed, in
the order given and dated alike (the earliest date a zip holds), so that the same files give
the same bytes: a learning package (web/tools/scorm-package.mjs).

    zip-package.py OUT.zip FOLDER NAME...

Run by Debian's Python; zipfile is in its standard library.
"""
import os
import sys
import zipfile

# The earliest date a zip entry can carry.
FIXED_DATE = (1980, 1, 1, 0, 0, 0)
# Read and written by everyone.
FILE_MODE = 0o644


def main():
    if len(sys.argv) < 4:
        raise SystemExit("usage: zip-package.py OUT.zip FOLDER NAME...")
    out, folder, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    temporary = out + ".part"
    with zipfile.ZipFile(temporary, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as archive:
        for name in names:
            entry = zipfile.ZipInfo(name, FIXED_DATE)
            entry.compress_type = zipfile.ZIP_DEFLATED
            entry.external_attr = FILE_MODE << 16
            with open(os.path.join(folder, name), "rb") as source:
                archive.writestr(entry, source.read())
    os.replace(temporary, out)


if __name__ == "__main__":
    main()
