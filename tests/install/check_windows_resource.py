# SPDX-License-Identifier: MIT
"""Compiles the program's .rc with MinGW's windres and reads the compiled
resource back: the version block must carry the project's version, as four
numbers and as the FileVersion and ProductVersion strings, and a
CompanyName; the icon group must hold the icon at 16, 24, 32, 48, 64 and 256
pixels square, each present and of that size; the application manifest must run the program as
the user who starts it, aware of each monitor's DPI (v2), for Windows 10 and
11, with version 6 of the common controls.

    check_windows_resource.py WINDRES PREPROCESSOR RC_FILE WORK_DIR VERSION
"""

import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

RT_ICON = 3
RT_GROUP_ICON = 14
RT_VERSION = 16
RT_MANIFEST = 24
# Explorer's views and the task bar from 100 to 200 %, and its largest view.
PROGRAM_FILE_ICON_SIZES = (16, 24, 32, 48, 64, 256)
CREATEPROCESS_MANIFEST_RESOURCE_ID = 1
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
VFT_APP = 1
FIXED_FILE_INFO_SIGNATURE = 0xFEEF04BD

failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def align4(offset):
    return (offset + 3) & ~3


def read_name(data, offset):
    """A type or name in a resource header: an ordinal or a UTF-16 string."""
    (first,) = struct.unpack_from("<H", data, offset)
    if first == 0xFFFF:
        (ordinal,) = struct.unpack_from("<H", data, offset + 2)
        return ordinal, offset + 4
    end = offset
    while struct.unpack_from("<H", data, end)[0] != 0:
        end += 2
    return data[offset:end].decode("utf-16-le"), end + 2


def read_resources(data):
    """The entries of a .res file as (type, name, language, bytes)."""
    resources = []
    offset = 0
    while offset + 8 <= len(data):
        data_size, header_size = struct.unpack_from("<II", data, offset)
        kind, after = read_name(data, offset + 8)
        name, after = read_name(data, after)
        after = align4(after)
        _, _, language = struct.unpack_from("<IHH", data, after)
        body = data[offset + header_size:offset + header_size + data_size]
        if len(body) != data_size:
            raise ValueError(f"resource at {offset} runs past the end of the file")
        if data_size > 0:  # the file starts with an empty entry
            resources.append((kind, name, language, body))
        offset = align4(offset + header_size + data_size)
    return resources


def read_version_node(data, offset):
    """One node of a VERSIONINFO tree: (key, value bytes, is_text, children)."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, offset)
    end = offset + length
    key_end = offset + 6
    while struct.unpack_from("<H", data, key_end)[0] != 0:
        key_end += 2
    key = data[offset + 6:key_end].decode("utf-16-le")
    value_start = align4(key_end + 2)
    # Text values are counted in characters, binary ones in bytes.
    value_bytes = value_length * 2 if value_type == 1 else value_length
    value = data[value_start:min(value_start + value_bytes, end)]
    children = []
    child = align4(value_start + value_bytes)
    while child < end:
        node = read_version_node(data, child)
        children.append(node[:4])
        child = align4(node[4])
    return key, value, value_type == 1, children, end


def text(value):
    return value.decode("utf-16-le").split("\0", 1)[0]


def image_size(image):
    """Width and height of an icon image: a PNG, or a DIB of twice the height."""
    if image.startswith(b"\x89PNG\r\n\x1a\n"):
        return struct.unpack_from(">II", image, 16)
    header_size, width, height = struct.unpack_from("<Iii", image, 0)
    if header_size != 40:
        raise ValueError(f"icon image starts with neither a PNG nor a bitmap header ({header_size})")
    return width, height // 2


def check_version(resources, version):
    blocks = [body for kind, _, _, body in resources if kind == RT_VERSION]
    if len(blocks) != 1:
        fail(f"{len(blocks)} version blocks, not one")
        return
    key, fixed, _, children, _ = read_version_node(blocks[0], 0)
    if key != "VS_VERSION_INFO":
        fail(f"the version block is called {key!r}")
    signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", fixed, 0)
    file_type = struct.unpack_from("<I", fixed, 36)[0]
    if signature != FIXED_FILE_INFO_SIGNATURE:
        fail(f"the fixed file info has signature {signature:#x}")
    parts = [int(p) for p in version.split(".")] + [0, 0, 0]
    expected = ((parts[0] << 16 | parts[1]), (parts[2] << 16 | parts[3]))
    for what, ms, ls in (("FILEVERSION", file_ms, file_ls), ("PRODUCTVERSION", product_ms, product_ls)):
        shown = f"{ms >> 16},{ms & 0xFFFF},{ls >> 16},{ls & 0xFFFF}"
        if (ms, ls) != expected:
            fail(f"{what} is {shown}, not the numbers of {version}")
        else:
            print(f"{what} {shown}")
    if file_type != VFT_APP:
        fail(f"FILETYPE is {file_type}, not an application")

    strings = {}
    for child_key, _, _, tables in children:
        if child_key == "StringFileInfo":
            for _, _, _, entries in tables:
                for name, value, is_text, _ in entries:
                    strings[name] = text(value) if is_text else value
    for name in ("FileVersion", "ProductVersion"):
        if strings.get(name) != version:
            fail(f"{name} is {strings.get(name)!r}, not {version!r}")
        else:
            print(f"{name} {strings[name]!r}")
    # Explorer's Details tab and SmartScreen show who made the program.
    if not strings.get("CompanyName"):
        fail("the version block has no CompanyName")
    else:
        print(f"CompanyName {strings['CompanyName']!r}")


def local(tag):
    """An XML tag without its namespace."""
    return tag.rsplit("}", 1)[-1]


def check_manifest(resources):
    manifests = [(name, body) for kind, name, _, body in resources if kind == RT_MANIFEST]
    if [name for name, _ in manifests] != [CREATEPROCESS_MANIFEST_RESOURCE_ID]:
        fail(f"the manifests are {[name for name, _ in manifests]}, not the one Windows reads at start-up (1)")
        return
    try:
        root = ElementTree.fromstring(manifests[0][1])
    except ElementTree.ParseError as error:
        fail(f"the manifest is not XML: {error}")
        return
    found = {}
    for element in root.iter():
        found.setdefault(local(element.tag), []).append(element)
    levels = [e.get("level") for e in found.get("requestedExecutionLevel", [])]
    awareness = [(e.text or "").replace(" ", "").split(",") for e in found.get("dpiAwareness", [])]
    systems = [e.get("Id") for e in found.get("supportedOS", [])]
    controls = [(e.get("name"), e.get("version")) for e in found.get("assemblyIdentity", [])]
    checks = (
        (levels == ["asInvoker"], f"it runs as the user who starts it (requestedExecutionLevel {levels})"),
        (bool(awareness) and awareness[0][:1] == ["PerMonitorV2"], f"per-monitor DPI awareness v2 first ({awareness})"),
        (WINDOWS_10_AND_11 in systems, f"written for Windows 10 and 11 (supportedOS {systems})"),
        (("Microsoft.Windows.Common-Controls", "6.0.0.0") in controls, f"common controls 6 ({controls})"),
    )
    for good, what in checks:
        if good:
            print(f"manifest: {what}")
        else:
            fail(f"manifest: not {what}")


def check_icons(resources):
    icons = {name: body for kind, name, _, body in resources if kind == RT_ICON}
    groups = [(name, body) for kind, name, _, body in resources if kind == RT_GROUP_ICON]
    if len(groups) != 1:
        fail(f"{len(groups)} icon groups, not one")
        return
    group_name, group = groups[0]
    reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    if (reserved, kind) != (0, 1):
        fail(f"the icon group {group_name!r} has a bad header")
    sizes = []
    for index in range(count):
        width, height, _, _, _, _, byte_count, icon_id = struct.unpack_from("<BBBBHHIH", group, 6 + 14 * index)
        width, height = width or 256, height or 256
        image = icons.pop(icon_id, None)
        if image is None:
            fail(f"the group names icon {icon_id}, which is not there")
            continue
        if len(image) != byte_count:
            fail(f"icon {icon_id} holds {len(image)} bytes, the group says {byte_count}")
        actual = image_size(image)
        if actual != (width, height):
            fail(f"icon {icon_id} is {actual[0]}x{actual[1]}, the group says {width}x{height}")
        sizes.append((width, height))
    print(f"icon group {group_name!r}: " + ", ".join(f"{w}x{h}" for w, h in sizes))
    want = [(n, n) for n in PROGRAM_FILE_ICON_SIZES]
    if sorted(sizes) != want:
        fail(f"the icon sizes are {sorted(sizes)}, not {want}")
    if icons:
        fail(f"icons outside the group: {sorted(icons)}")


def main():
    windres, preprocessor, rc_file, work_dir, version = sys.argv[1:]
    res_file = Path(work_dir) / "qha-balun.res"
    res_file.parent.mkdir(parents=True, exist_ok=True)
    # The file has no #include, so the host's preprocessor does as well as MinGW's.
    subprocess.run([windres, f"--preprocessor={preprocessor}",
                    "--preprocessor-arg=-E", "--preprocessor-arg=-xc", "--preprocessor-arg=-DRC_INVOKED",
                    "-O", "res", "-i", rc_file, "-o", str(res_file)], check=True)
    data = res_file.read_bytes()
    resources = read_resources(data)
    check_version(resources, version)
    check_icons(resources)
    check_manifest(resources)
    # Both version strings and nothing else: the version in UTF-16, as the
    # string table holds it.
    occurrences = data.count(version.encode("utf-16-le"))
    if occurrences != 2:
        fail(f"{version!r} is in the resource {occurrences} times, not twice")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
