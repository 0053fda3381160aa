# SPDX-License-Identifier: MIT
"""Installs the build into a staging folder, as a package build would
(DESTDIR, prefix /usr, not the configured one), and checks what lands there:
exactly the expected files, a desktop entry and a metainfo file that the
freedesktop validators pass, and the parts naming each other correctly (the
entry starts the installed program and names the installed icon, the
metainfo launches that entry and carries the project's version).

    check_install_tree.py CMAKE BUILD_DIR CONFIG STAGING_DIR SOURCE_DIR VERSION
"""

import configparser
import os
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PREFIX = "usr"
BINARY = f"{PREFIX}/bin/qha-balun"
DESKTOP_ENTRY = f"{PREFIX}/share/applications/qha-balun.desktop"
METAINFO = f"{PREFIX}/share/metainfo/io.github.qha_balun.qha_balun.metainfo.xml"
LICENSE = f"{PREFIX}/share/doc/qha-balun/LICENSE"
ICON_SIZES = (16, 32, 48, 64, 128, 256)
ICONS = {size: f"{PREFIX}/share/icons/hicolor/{size}x{size}/apps/qha-balun.png" for size in ICON_SIZES}
EXPECTED = {BINARY, DESKTOP_ENTRY, METAINFO, LICENSE, *ICONS.values()}

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def install(cmake, build_dir, config, staging):
    shutil.rmtree(staging, ignore_errors=True)
    environment = dict(os.environ, DESTDIR=str(staging))
    subprocess.run([cmake, "--install", build_dir, "--config", config, "--prefix", f"/{PREFIX}"],
                   env=environment, check=True)


def installed_files(staging):
    return {str(path.relative_to(staging)) for path in staging.rglob("*") if not path.is_dir()}


def png_size(path):
    data = path.read_bytes()
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        return None
    return struct.unpack_from(">II", data, 16)


def run_validator(command):
    result = subprocess.run(command, capture_output=True, text=True)
    output = (result.stdout + result.stderr).strip()
    print(f"$ {' '.join(command)}\n{output}" if output else f"$ {' '.join(command)}")
    return result.returncode, output


def check_tree(staging):
    files = installed_files(staging)
    for missing in sorted(EXPECTED - files):
        fail(f"not installed: {missing}")
    for extra in sorted(files - EXPECTED):
        fail(f"installed but not expected: {extra}")
    binary = staging / BINARY
    if binary.exists() and not os.access(binary, os.X_OK):
        fail(f"{BINARY} is not executable")
    for size, icon in ICONS.items():
        if (staging / icon).exists() and png_size(staging / icon) != (size, size):
            fail(f"{icon} is {png_size(staging / icon)}, not a {size}x{size} PNG")


def read_desktop_entry(path):
    entry = configparser.ConfigParser(interpolation=None, comment_prefixes=("#",), delimiters=("=",))
    entry.optionxform = str  # keys are case-sensitive
    entry.read(path, encoding="utf-8")
    return entry["Desktop Entry"]


def check_desktop_entry(staging):
    path = staging / DESKTOP_ENTRY
    if not path.exists():
        return None
    code, output = run_validator(["desktop-file-validate", str(path)])
    if code != 0 or output:
        fail("desktop-file-validate found fault with the desktop entry")
    entry = read_desktop_entry(path)
    if entry.get("Name") != "QHA Balun Calculator":
        fail(f"the menu would show {entry.get('Name')!r}")
    # By its full path, under the prefix given at install time.
    program = entry.get("Exec", "").split()[0] if entry.get("Exec") else ""
    if program != f"/{BINARY}":
        fail(f"Exec starts {program!r}, not the installed /{BINARY}")
    if not all(Path(icon).stem == entry.get("Icon") for icon in ICONS.values()):
        fail(f"Icon={entry.get('Icon')} names none of the installed icons")
    # The window names its entry (setDesktopFileName) and the X11 class after the program.
    if entry.get("StartupWMClass") != path.stem:
        fail(f"StartupWMClass={entry.get('StartupWMClass')}, not {path.stem}")
    if entry.get("Terminal") != "false" or entry.get("Type") != "Application":
        fail("the entry is not a graphical application")
    return entry


def check_metainfo(staging, entry, version):
    path = staging / METAINFO
    if not path.exists():
        return
    code, _ = run_validator(["appstreamcli", "validate", "--no-net", str(path)])
    if code != 0:
        fail("appstreamcli found fault with the metainfo")
    component = ElementTree.parse(path).getroot()
    if path.name != component.findtext("id") + ".metainfo.xml":
        fail(f"{path.name} is not named after its id {component.findtext('id')!r}")
    launchable = component.findtext("launchable[@type='desktop-id']")
    if launchable != Path(DESKTOP_ENTRY).name:
        fail(f"the metainfo launches {launchable!r}, not the installed desktop entry")
    if f"{PREFIX}/bin/{component.findtext('provides/binary')}" != BINARY:
        fail(f"the metainfo provides {component.findtext('provides/binary')!r}, not the installed program")
    if entry is not None and component.findtext("name") != entry.get("Name"):
        fail(f"the metainfo's name {component.findtext('name')!r} differs from the menu's")
    releases = [release.get("version") for release in component.iterfind("releases/release")]
    if not releases or releases[0] != version:
        fail(f"the latest release is {releases[:1]}, not {version}")


def main():
    cmake, build_dir, config, staging, source_dir, version = sys.argv[1:]
    staging = Path(staging)
    install(cmake, build_dir, config, staging)
    check_tree(staging)
    entry = check_desktop_entry(staging)
    check_metainfo(staging, entry, version)
    if (staging / LICENSE).exists() and (staging / LICENSE).read_bytes() != (Path(source_dir) / "LICENSE").read_bytes():
        fail("the installed LICENSE is not the project's")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
