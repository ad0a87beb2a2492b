#!/usr/bin/env python3
"""The peer of the XMLTV benchmark: xml.etree.ElementTree.iterparse (the C-accelerated parser)
loading the same channels and programmes into memory.

Channels keep their id, display names and first icon; programmes keep their channel, start and stop
as epoch milliseconds (None when unreadable), first title and first description, texts trimmed.
Elements are cleared once read, as a careful iterparse user does. Usage:
    xmltv_iterparse.py FILE      (prints the channel and programme counts)
"""
import calendar
import gzip
import sys
import xml.etree.ElementTree as ET


def parse_time(text):
    if not text:
        return None
    text = text.strip()
    digits = text.split(' ')[0] if ' ' in text else text[:14]
    rest = text[len(digits):].strip()
    if len(digits) not in (8, 10, 12, 14) or not digits.isdigit():
        return None
    fields = [int(digits[0:4]), int(digits[4:6]), int(digits[6:8]),
              int(digits[8:10] or 0), int(digits[10:12] or 0), int(digits[12:14] or 0)]
    try:
        seconds = calendar.timegm(tuple(fields) + (0, 0, 0))
    except (ValueError, OverflowError):
        return None
    if rest:
        if len(rest) != 5 or rest[0] not in '+-' or not rest[1:].isdigit():
            return None
        offset = int(rest[1:3]) * 3600 + int(rest[3:5]) * 60
        seconds -= offset if rest[0] == '+' else -offset
    return seconds * 1000


def load(path):
    with open(path, 'rb') as f:
        head = f.read(2)
    source = gzip.open(path, 'rb') if head == b'\x1f\x8b' else open(path, 'rb')
    channels, programmes = [], []
    with source:
        for _, elem in ET.iterparse(source, events=('end',)):
            tag = elem.tag
            if tag == 'programme':
                start = parse_time(elem.get('start'))
                if start is not None:
                    title = elem.find('title')
                    desc = elem.find('desc')
                    programmes.append((elem.get('channel'), start, parse_time(elem.get('stop')),
                                       (title.text or '').strip() if title is not None else '',
                                       (desc.text or '').strip() if desc is not None else ''))
                elem.clear()
            elif tag == 'channel':
                icon = elem.find('icon')
                channels.append((elem.get('id'),
                                 [(n.text or '').strip() for n in elem.findall('display-name')],
                                 icon.get('src', '') if icon is not None else ''))
                elem.clear()
    return channels, programmes


if __name__ == '__main__':
    channels, programmes = load(sys.argv[1])
    print(len(channels), len(programmes))
