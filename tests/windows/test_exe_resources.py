#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""What Windows reads from line-length.exe before and around its start: the manifest
(Windows 10 and 11, per-monitor DPI awareness version 2 as Qt sets it, the user's own
code page, no elevation) and the version information Explorer shows, read from the
program's resource table as Windows reads it, with the build's version in each place.
  test_exe_resources.py LINE_LENGTH_EXE VERSION"""

import os
import struct
import sys
import xml.etree.ElementTree as ET

import pe_resources

WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def local(tag):
    return tag.rsplit("}", 1)[-1]


found = pe_resources.resources(sys.argv[1])
manifests = [blob for (kind, name, _), blob in found.items()
             if kind == pe_resources.RT_MANIFEST and name == 1]
if len(manifests) != 1:
    sys.exit(f"FAIL: {len(manifests)} application manifests (type 24, id 1) in {sys.argv[1]}")
root = ET.fromstring(manifests[0])
elements = {}
for element in root.iter():
    elements.setdefault(local(element.tag), []).append(element)

supported = [e.get("Id") for e in elements.get("supportedOS", [])]
check(supported == [WINDOWS_10_AND_11], f"supportedOS {supported}, not only Windows 10/11")
awareness = [e.text for e in elements.get("dpiAwareness", [])]
check(awareness == ["PerMonitorV2"], f"dpiAwareness {awareness}, not PerMonitorV2 as Qt sets it")
check([e.text for e in elements.get("dpiAware", [])] == ["true/pm"],
      "no per-monitor dpiAware for Windows 10 before 1607")
# A UTF-8 code page would take the Russian locale from the C run-time (MSVCRT has none
# for code page 65001): the program reads the user's settings through both.
check("activeCodePage" not in elements, "the manifest sets an activeCodePage")
levels = [e.get("level") for e in elements.get("requestedExecutionLevel", [])]
check(levels == ["asInvoker"], f"requestedExecutionLevel {levels}, not asInvoker")
identity = elements.get("assemblyIdentity", [None])[0]
check(identity is not None and identity.get("processorArchitecture") == "amd64",
      "the assembly identity is not for amd64")
version = sys.argv[2]
check(identity is not None and identity.get("version") == version + ".0",
      f"the assembly identity's version is not {version}.0")

versions = [blob for (kind, _, _), blob in found.items() if kind == pe_resources.RT_VERSION]
check(len(versions) == 1, f"{len(versions)} version resources")
strings = pe_resources.version_strings(versions[0]) if versions else {}
check(strings.get("LegalCopyright", "").startswith("© "),
      f"LegalCopyright «{strings.get('LegalCopyright')}» has no ©")
# Who the program is, as CTest gives it from cmake/identity.cmake.
name = os.environ.get("LINE_LENGTH_NAME")
organisation = os.environ.get("LINE_LENGTH_ORGANISATION")
if not name or not organisation:
    sys.exit("FAIL: LINE_LENGTH_NAME and LINE_LENGTH_ORGANISATION are not set: run the test "
             "through CTest")
check(strings.get("ProductName") == name, f"ProductName «{strings.get('ProductName')}»")
check(strings.get("CompanyName") == organisation, f"CompanyName «{strings.get('CompanyName')}»")
for key in ("FileVersion", "ProductVersion"):
    check(strings.get(key) == version, f"{key} «{strings.get(key)}», not {version}")
# The numbers Explorer compares and shows in the Details tab (VS_FIXEDFILEINFO).
fixed = versions[0].find(struct.pack("<I", 0xFEEF04BD)) if versions else -1
check(fixed >= 0, "the version resource has no fixed file information")
if fixed >= 0:
    file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<4I", versions[0], fixed + 8)
    expected = tuple(int(part) for part in version.split(".")) + (0,)
    for what, ms, ls in (("file", file_ms, file_ls), ("product", product_ms, product_ls)):
        numbers = (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)
        check(numbers == expected, f"the fixed {what} version is {numbers}, not {expected}")

for failure in failures:
    print("FAIL:", failure, file=sys.stderr)
sys.exit(1 if failures else 0)
