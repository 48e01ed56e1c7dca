#!/usr/bin/env python3
"""Writes the condition-file fixtures of the filter tests, each from the byte layout by hand.

Run from this folder: python3 make_fixtures.py
"""
import struct

FC3D = 0x11000130
DIGIT = 0x7101


def gbk(text, size):
    b = text.encode("gbk")
    return b + b"\0" * (size - len(b))


def item_head(item_id, name, flags, data, v2=False):
    if v2:
        return struct.pack("<H", item_id) + gbk(name, 32) + bytes([flags, 1]) + struct.pack("<HH", len(data), 0)
    return struct.pack("<H", item_id) + gbk(name, 32) + bytes([flags, 1]) + struct.pack("<II", len(data), 0)


def digit_block(name, flags, position, digits, fcid=DIGIT, v2=False, length=None, items=1):
    data = bytes(1 if d in digits else 0 for d in range(10))
    body = struct.pack("<H", fcid) + gbk(name, 32) + bytes([flags, 1, items, 0])
    body += item_head(position, "第%d位" % position, 0xC0, data, v2) + data
    return struct.pack("<HI", fcid, len(body) if length is None else length) + body


def group_head(name, flags, count, tolerance, max_errors=0):
    return gbk(name, 64) + bytes([flags]) + struct.pack("<H", count) + bytes([len(tolerance)]) + struct.pack(
        "<i", max_errors) + tolerance


def tolerance_list(n, text, allowed, built=True):
    m = [0] * (n + 1)
    if built:
        m[0] = 255
    for v in allowed:
        m[v] = 1
    return bytes(m) + text.encode("gbk") + b"\0"


def header(version, payload, groups, lottery=FC3D, count=3, magic=b"ZOVFCDF\0", lottery_byte=0x12):
    odd = sum(payload[1::2]) & 0xFFFFFFFF
    even = sum(payload[0::2]) & 0xFFFFFFFF
    return magic + bytes([version, lottery_byte]) + struct.pack("<i", lottery) + bytes([count]) + gbk("", 64) + \
        struct.pack("<IIHi", odd, even, groups, len(payload))


def fixed_payload(b_fcid=DIGIT, b_length=None, v2=False, b_items=1):
    p = struct.pack("<I", 0)
    p += group_head("", 0xF0, 2, tolerance_list(2, "1", [1]))
    p += digit_block("数位", 0xE0, 1, {1, 3}, v2=v2)
    p += digit_block("第二", 0xC0, 2, {0}, fcid=b_fcid, v2=v2, length=b_length, items=b_items)
    return p


def combination_payload():
    inter = tolerance_list(2, "1", [])
    p = struct.pack("<I", len(inter)) + inter + bytes([0x10])
    p += group_head("第1组", 0xE0, 1, b"") + digit_block("数位", 0xE0, 1, {1})
    p += group_head("第2组", 0xE0, 1, b"") + digit_block("数位", 0xE0, 2, {2})
    return p


def write(name, data):
    with open(name, "wb") as f:
        f.write(data)


fixed = fixed_payload()
write("fixed_two_digits.gfc", header(3, fixed, 1) + fixed)
comb = combination_payload()
write("combination_two_groups.zfc", header(0x83, comb, 2) + comb)
v2 = fixed_payload(v2=True)
write("version2_items.gfc", header(2, v2, 1) + v2)

flipped = bytearray(fixed)
flipped[-1] ^= 0x01
write("payload_flipped_byte.gfc", header(3, fixed, 1) + bytes(flipped))
swapped = bytearray(fixed)
# The map of the first condition: digits 1 and 3; swap the bytes of digits 3 and 5.
start = fixed.index(bytes([0, 1, 0, 1, 0, 0, 0, 0, 0, 0]))
swapped[start + 3], swapped[start + 5] = swapped[start + 5], swapped[start + 3]
write("payload_swapped_same_parity.gfc", header(3, fixed, 1) + bytes(swapped))
write("truncated_payload.gfc", (header(3, fixed, 1) + fixed)[:-10])
write("bad_magic.gfc", header(3, fixed, 1, magic=b"ZOVFCDX\0") + fixed)
write("version_too_new.gfc", header(4, fixed, 1) + fixed)
write("version_too_old.gfc", header(1, fixed, 1) + fixed)
write("other_number_count.gfc", header(3, fixed, 1, count=5) + fixed)
write("other_lottery.gfc", header(3, fixed, 1, lottery=0x12001070) + fixed)
unknown = fixed_payload(b_fcid=0x7FFF)
write("unknown_condition_type.gfc", header(3, unknown, 1) + unknown)
overrun = fixed_payload(b_length=4000)
write("block_length_overrun.gfc", header(3, overrun, 1) + overrun)
write("group_count_overrun.gfc", header(3, fixed, 2) + fixed)
short_body = fixed_payload(b_items=2)
write("condition_body_short.gfc", header(3, short_body, 1) + short_body)
