#!/usr/bin/env python3
"""Writes the skew search conditions fixtures of the skip tests, each from the record's layout by hand.

Run from this folder: python3 make_fixtures.py
"""
import struct

DIGIT = 0x1000000
STRAIGHT = 0xFFF1


def header(family=DIGIT, count=3, version=1):
    return struct.pack("<iii", family, count, version)


kinds = struct.pack("<50H", STRAIGHT, *([0] * 49))

# Header, the checked entries and the rows; the digit counts and banker digits are missing.
open("cut_after_rows.wcf", "wb").write(header() + kinds + struct.pack("<i", 20))
# The file ends inside the header.
open("cut_in_header.wcf", "wb").write(header()[:8])
