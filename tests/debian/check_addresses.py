# SPDX-License-Identifier: MIT
"""The Debian package's links to the project are the one address the build
is configured with (QHA_PUBLIC_ADDRESS), which the metainfo takes too.
dpkg reads debian/control before anything is configured, so its files hold
copies; this fails, naming each, when one of them differs.

    check_addresses.py ADDRESS SOURCE_DIR
"""

import re
import sys
from pathlib import Path


def fields(path):
    """The first paragraph of a Debian control-style file (deb822), or the
    key: value lines of a simple YAML file, without comments."""
    result = {}
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        if line.startswith("#"):
            continue
        if not line.strip():
            if result:
                break
            continue
        match = re.match(r"([A-Za-z][A-Za-z0-9-]*):\s*(.*)$", line)
        if match:
            result[match.group(1)] = match.group(2).strip()
    return result


def main():
    address, source = sys.argv[1], Path(sys.argv[2])
    debian = source / "debian"
    expected = [
        ("debian/control", "Homepage", address),
        ("debian/control", "Vcs-Browser", address),
        ("debian/control", "Vcs-Git", f"{address}.git"),
        ("debian/copyright", "Source", address),
        ("debian/upstream/metadata", "Bug-Database", f"{address}/issues"),
        ("debian/upstream/metadata", "Bug-Submit", f"{address}/issues/new"),
        ("debian/upstream/metadata", "Repository", f"{address}.git"),
        ("debian/upstream/metadata", "Repository-Browse", address),
    ]
    failures = 0
    for file, field, value in expected:
        found = fields(source / file).get(field)
        if found != value:
            print(f"FAIL: {file} has {field}: {found}, the build's address gives {value}")
            failures += 1
    # uscan looks for new releases among the tags of the repository.
    watch = (debian / "watch").read_text(encoding="utf-8")
    if not re.search(rf"^\s*{re.escape(address)}/tags\s", watch, re.MULTILINE):
        print(f"FAIL: debian/watch does not look at {address}/tags")
        failures += 1
    print(f"{len(expected) + 1 - failures} of {len(expected) + 1} links are {address}'s")
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main())
