# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 The line-length developers
"""The resources of a Windows program (PE32+) as Windows reads them: enough of the format
to find a resource by type and name, with no tool of the build in between."""

import struct

RT_VERSION = 16
RT_MANIFEST = 24


class PeError(Exception):
    pass


def _sections(data):
    if data[:2] != b"MZ":
        raise PeError("no MZ header")
    pe = struct.unpack_from("<I", data, 0x3C)[0]
    if data[pe:pe + 4] != b"PE\0\0":
        raise PeError("no PE signature")
    sections, optional_size = struct.unpack_from("<H12xH", data, pe + 6)
    optional = pe + 24
    if struct.unpack_from("<H", data, optional)[0] != 0x20B:
        raise PeError("not a 64-bit (PE32+) image")
    # The resource table is the third data directory of the PE32+ optional header.
    rva, size = struct.unpack_from("<II", data, optional + 112 + 2 * 8)
    table = []
    for index in range(sections):
        offset = optional + optional_size + 40 * index
        virtual_size, virtual_address, raw_size, raw_pointer = struct.unpack_from(
            "<IIII", data, offset + 8)
        table.append((virtual_address, max(virtual_size, raw_size), raw_pointer))
    return rva, size, table


def _file_offset(table, rva):
    for virtual_address, size, raw_pointer in table:
        if virtual_address <= rva < virtual_address + size:
            return raw_pointer + rva - virtual_address
    raise PeError(f"address {rva:#x} lies in no section")


def resources(path):
    """{(type, name, language): bytes} for every resource, names as ints or strings."""
    data = open(path, "rb").read()
    rva, size, table = _sections(data)
    if not size:
        return {}
    base = _file_offset(table, rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<12xHH", data, base + directory)
        for index in range(named + numbered):
            key, target = struct.unpack_from("<II", data, base + directory + 16 + 8 * index)
            if key & 0x80000000:
                at = base + (key & 0x7FFFFFFF)
                length = struct.unpack_from("<H", data, at)[0]
                key = data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            yield key, target

    found = {}
    for kind, kinds in entries(0):
        for name, names in entries(kinds & 0x7FFFFFFF):
            for language, leaf in entries(names & 0x7FFFFFFF):
                data_rva, data_size = struct.unpack_from("<II", data, base + leaf)
                start = _file_offset(table, data_rva)
                found[(kind, name, language)] = data[start:start + data_size]
    return found


def version_strings(blob):
    """The StringFileInfo values of a VERSIONINFO resource, {key: value}."""
    values = {}

    def walk(offset, end):
        while offset + 6 <= end:
            length, value_length, kind = struct.unpack_from("<HHH", blob, offset)
            if length == 0:
                break
            key_start = offset + 6
            key_end = key_start
            while blob[key_end:key_end + 2] != b"\0\0":
                key_end += 2
            key = blob[key_start:key_end].decode("utf-16-le")
            value_start = (key_end + 2 + 3) & ~3
            if kind == 1 and value_length:
                text = blob[value_start:value_start + 2 * value_length].decode("utf-16-le")
                values[key] = text.rstrip("\0")
                children = (value_start + 2 * value_length + 3) & ~3
            else:
                children = (value_start + (value_length if kind == 0 else 2 * value_length) + 3) & ~3
            walk(children, offset + length)
            offset = (offset + length + 3) & ~3

    walk(0, len(blob))
    return values
