# SPDX-License-Identifier: MIT
"""Installs the build into a staging folder, as a package build would
(DESTDIR, prefix /usr, not the configured one), and checks what lands there:
exactly the expected files, a desktop entry and a metainfo file that the
freedesktop validators pass without a warning, a software centre's catalog
composed from the tree with the component and its icons, the manual page
gzipped as Debian keeps them, and the parts naming each other correctly (the
entry starts the installed program and names the installed icon, the
metainfo launches that entry and carries the project's version).

    check_install_tree.py CMAKE BUILD_DIR CONFIG STAGING_DIR SOURCE_DIR VERSION
"""

import configparser
import gzip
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
MANUAL = f"{PREFIX}/share/man/man1/qha-balun.1.gz"
ICON_SIZES = (16, 32, 48, 64, 128, 256)
ICONS = {size: f"{PREFIX}/share/icons/hicolor/{size}x{size}/apps/qha-balun.png" for size in ICON_SIZES}
EXPECTED = {BINARY, DESKTOP_ENTRY, METAINFO, LICENSE, MANUAL, *ICONS.values()}
# Software centres take no icon smaller than this for their catalog.
CATALOG_ICON_MINIMUM = 64

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def install(cmake, build_dir, config, staging, prefix=f"/{PREFIX}"):
    shutil.rmtree(staging, ignore_errors=True)
    environment = dict(os.environ, DESTDIR=str(staging))
    subprocess.run([cmake, "--install", build_dir, "--config", config, "--prefix", prefix],
                   env=environment, check=True)


# Where the bin folder may be off the session's PATH, the menu needs the full path.
EXEC_BY_PREFIX = {
    "/usr/local": "qha-balun",
    "/opt/qha-balun": "/opt/qha-balun/bin/qha-balun",
    "/root/.local": "/root/.local/bin/qha-balun",
}


def check_exec_by_prefix(cmake, build_dir, config, staging):
    for prefix, expected in EXEC_BY_PREFIX.items():
        install(cmake, build_dir, config, staging, prefix)
        entry = read_desktop_entry(staging / prefix.lstrip("/") / "share/applications/qha-balun.desktop")
        if entry.get("Exec") != expected:
            fail(f"installed into {prefix}, Exec={entry.get('Exec')}, not {expected}")
    shutil.rmtree(staging, ignore_errors=True)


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
    # By its name alone: /usr/bin is on every session's PATH.
    if entry.get("Exec") != "qha-balun":
        fail(f"Exec={entry.get('Exec')}, not qha-balun")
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
    code, output = run_validator(["appstreamcli", "validate", "--pedantic", "--explain", "--no-net", str(path)])
    if code != 0:
        fail("appstreamcli found fault with the metainfo")
    # Its report lines start with the severity: E(rror), W(arning), I(nfo), P(edantic).
    for line in output.splitlines():
        if line.startswith(("E: ", "W: ")):
            fail(f"appstreamcli validate: {line}")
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
    releases = list(component.iterfind("releases/release"))
    if not releases or releases[0].get("version") != version:
        fail(f"the latest release is {[release.get('version') for release in releases[:1]]}, not {version}")
    elif not releases[0].findtext("description/p", "").strip():
        fail(f"release {version} says nothing of what it brings")
    homepage = component.findtext("url[@type='homepage']", "")
    for kind, url in (("bugtracker", f"{homepage}/issues"), ("vcs-browser", homepage)):
        if not homepage.startswith("https://") or component.findtext(f"url[@type='{kind}']") != url:
            fail(f"the {kind} address {component.findtext(f'url[@type={kind!r}]')!r} is not {url!r}")
    image = component.findtext("screenshots/screenshot[@type='default']/image", "")
    if image != f"{homepage}/raw/main/docs/window.png":
        fail(f"the screenshot is {image!r}, not the project's docs/window.png")
    if not component.findtext("screenshots/screenshot[@type='default']/caption", "").strip():
        fail("the screenshot has no caption")
    if not component.findtext("developer/name", "").strip():
        fail("the metainfo names no developer")


def check_catalog(staging, work):
    """What a software centre's catalog makes of the tree: the component,
    with the icons it found in the hicolor theme at their sizes."""
    result = work / "catalog"
    shutil.rmtree(result, ignore_errors=True)
    code, _ = run_validator(["appstreamcli", "compose", "--no-net", "--origin=qha-balun",
                             f"--result-root={result}", f"--prefix=/{PREFIX}", str(staging)])
    if code != 0:
        fail("appstreamcli compose rejected the component")
        return
    catalog = result / PREFIX / "share/swcatalog/xml/qha-balun.xml.gz"
    if not catalog.exists():
        fail(f"appstreamcli compose wrote no catalog {catalog}")
        return
    components = ElementTree.fromstring(gzip.decompress(catalog.read_bytes())).findall("component")
    ids = [component.findtext("id") for component in components]
    if ids != [Path(METAINFO).name.removesuffix(".metainfo.xml")]:
        fail(f"the catalog holds {ids}")
        return
    cached = {int(icon.get("width")): icon.text for icon in components[0].iterfind("icon[@type='cached']")}
    if not any(size >= CATALOG_ICON_MINIMUM for size in cached):
        fail(f"no icon of at least {CATALOG_ICON_MINIMUM} px in the catalog (it has {sorted(cached)})")
    for size, name in sorted(cached.items()):
        icon = result / PREFIX / f"share/swcatalog/icons/qha-balun/{size}x{size}" / name
        if size not in ICON_SIZES:
            fail(f"the catalog has a {size} px icon, a size the tree does not install")
        elif not icon.exists() or png_size(icon) != (size, size):
            fail(f"the catalog's {size} px icon {icon} is not a {size}x{size} PNG")


def check_manual(staging, version):
    path = staging / MANUAL
    if not path.exists():
        return
    data = path.read_bytes()
    # gzip's header: magic, deflate, flags (no file name kept), time 0, extra flags 2 (best compression).
    if data[:3] != b"\x1f\x8b\x08" or data[3] != 0 or data[4:8] != bytes(4) or data[8] != 2:
        fail(f"{MANUAL} is not gzip -9n output (header {data[:10].hex()})")
        return
    page = gzip.decompress(data).decode("utf-8")
    title = next((line for line in page.splitlines() if line.startswith(".TH ")), "")
    if not title.startswith(r".TH QHA\-BALUN 1 ") or rf'"qha\-balun {version}"' not in title:
        fail(f"the manual page's title line {title!r} does not name qha-balun {version} in section 1")
    for section in ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "ENVIRONMENT", "FILES"):
        if f".SH {section}\n" not in page:
            fail(f"the manual page has no {section} section")
    for variable in ("QT_SCALE_FACTOR", "QT_QPA_PLATFORM"):
        if variable not in page:
            fail(f"the manual page does not mention {variable}")


def main():
    cmake, build_dir, config, staging, source_dir, version = sys.argv[1:]
    staging = Path(staging)
    check_exec_by_prefix(cmake, build_dir, config, staging.with_name(staging.name + "-prefixes"))
    install(cmake, build_dir, config, staging)
    check_tree(staging)
    entry = check_desktop_entry(staging)
    check_metainfo(staging, entry, version)
    check_catalog(staging, staging.parent)
    check_manual(staging, version)
    if (staging / LICENSE).exists() and (staging / LICENSE).read_bytes() != (Path(source_dir) / "LICENSE").read_bytes():
        fail("the installed LICENSE is not the project's")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
