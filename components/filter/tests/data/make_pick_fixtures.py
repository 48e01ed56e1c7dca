#!/usr/bin/env python3
"""Writes the pick-file fixtures of the picked-condition tests from the byte layout by hand.

Run from this folder: python3 make_pick_fixtures.py
"""
import struct

MAGIC = b"CONPKFF\0"


def gbk(text, size):
    b = text.encode("gbk")
    return b + b"\0" * (size - len(b))


ROWS = [
    # code, checked, keep, inTolerance, name, extra, values, text
    (4145, 1, 1, 1, "号码1", 3, [], "12=3,45=67"),
    (0x10020001, 0, 0, 0, "和值", 0, [5, 9], ""),
]


def row(r, version):
    code, checked, keep, tol, name, extra, values, text = r
    t = text.encode("gbk")
    head = struct.pack("<iii", code, checked, keep)
    if version != 1:
        head += struct.pack("<i", tol)
    head += gbk(name, 32) + struct.pack("<iii", extra, 4 * len(values), len(t))
    return head + b"".join(struct.pack("<i", v) for v in values) + t


def pick_file(version, rows=ROWS, count=None):
    body = b"".join(row(r, version) for r in rows)
    return MAGIC + bytes([version]) + struct.pack("<i", len(rows) if count is None else count) + body


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


v2 = pick_file(2)
write("pick_v2.tmp", v2)
write("pick_v1.tmp", pick_file(1))
write("pick_v0.tmp", pick_file(0))
write("pick_empty.tmp", pick_file(2, rows=[]))
write("pick_truncated.tmp", v2[:-3])
write("pick_count_overrun.tmp", pick_file(2, count=3))
write("pick_bad_magic.tmp", b"CONPKFX\0" + v2[8:])
write("pick_version3.tmp", v2[:8] + bytes([3]) + v2[9:])
# The first row's dataLength (offset 13 + 52) made 2: not a multiple of 4.
flipped = bytearray(v2)
flipped[13 + 52] = 2
write("pick_data_length_odd.tmp", bytes(flipped))
# The first row's textLength made huge: runs past the end of the file.
huge = bytearray(v2)
huge[13 + 56 + 3] = 0x7F
write("pick_text_length_overrun.tmp", bytes(huge))
