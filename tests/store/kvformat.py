#!/usr/bin/env python3
"""A second, independent implementation of the store file format, used to check that the engine
reads what another writer wrote and writes what another reader reads.

  kvformat.py write FILE            write the sample store below (overwrites FILE)
  kvformat.py put FILE KEY TEXT     append one text entry
  kvformat.py dump FILE             print the live entries as one JSON object

Frames: u32 length | u8 key type | key | typed value | u32 CRC-32, little-endian. Reading stops at
the first frame that is short, too long or fails its checksum, like the engine's repair does.
"""
import json
import math
import struct
import sys
import zlib

# --- writing --------------------------------------------------------------------------------
# A value to write is (type, payload); lists of type 10 and maps hold such pairs.


def enc_value(value):
    t, p = value
    out = bytes([t])
    if t == 0:
        return out
    if t in (1, 16):
        return out + struct.pack('<d', float(p))
    if t == 2:
        return out + struct.pack('<d', p)
    if t == 3:
        return out + bytes([1 if p else 0])
    if t == 4:
        b = p.encode('utf-8')
        return out + struct.pack('<I', len(b)) + b
    if t == 5:
        return out + struct.pack('<I', len(p)) + bytes(p)
    if t in (6, 7):
        return out + struct.pack('<I', len(p)) + b''.join(struct.pack('<d', float(x)) for x in p)
    if t == 8:
        return out + struct.pack('<I', len(p)) + bytes(1 if x else 0 for x in p)
    if t == 9:
        parts = [x.encode('utf-8') for x in p]
        return out + struct.pack('<I', len(parts)) + b''.join(struct.pack('<I', len(x)) + x for x in parts)
    if t == 10:
        return out + struct.pack('<I', len(p)) + b''.join(enc_value(x) for x in p)
    if t == 11:
        return out + struct.pack('<I', len(p)) + b''.join(enc_value(k) + enc_value(v) for k, v in p)
    if t == 17:
        b = p.encode('ascii')
        return out + bytes([len(b)]) + b
    if t == 18:
        millis, utc = p
        return out + struct.pack('<d', float(millis)) + bytes([1 if utc else 0])
    raise ValueError('cannot write type %d' % t)


def enc_frame(key, value):
    """value None makes a deletion frame."""
    if isinstance(key, int):
        body = b'\x00' + struct.pack('<I', key)
    else:
        k = key.encode('utf-8')
        if len(k) > 255:
            raise ValueError('key too long')
        body = b'\x01' + bytes([len(k)]) + k
    if value is not None:
        body += enc_value(value)
    head = struct.pack('<I', len(body) + 8) + body
    return head + struct.pack('<I', zlib.crc32(head) & 0xFFFFFFFF)


SAMPLE = [
    ('null', (0, None)),
    ('int', (1, -1234567890123)),
    ('double', (2, 2.5)),
    ('bool', (3, True)),
    ('text', (4, 'first version')),
    ('bytes', (5, [0, 1, 254, 255])),
    ('ints', (6, [1, -2, 2 ** 40])),
    ('doubles', (7, [0.5, -1.25])),
    ('bools', (8, [True, False])),
    ('texts', (9, ['a', '', 'ç'])),
    ('list', (10, [(0, None), (1, 7), (4, 'x'), (10, [(3, False)])])),
    ('map', (11, [((4, 'k'), (7, [1.5])), ((1, 3), (11, []))])),
    ('date', (16, 946684800000)),
    ('big', (17, '-123456789012345678901234567890')),
    ('zoned', (18, (1700000000123, True))),
    (7, (4, 'integer key')),
    ('7', (4, 'text key beside integer key 7')),
    ('#7', (4, 'text key that looks like the name of integer key 7')),
    ('gone', (4, 'deleted below')),
    ('text', (4, 'grüße, 世界 🎬')),  # replaces the first version
    ('gone', None),
]


def write_sample(path):
    with open(path, 'wb') as f:
        for key, value in SAMPLE:
            f.write(enc_frame(key, value))


# --- reading --------------------------------------------------------------------------------


class Bad(Exception):
    pass


class Reader:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def take(self, n):
        if self.pos + n > len(self.data):
            raise Bad('value runs past its frame')
        b = self.data[self.pos:self.pos + n]
        self.pos += n
        return b

    def u8(self):
        return self.take(1)[0]

    def u32(self):
        return struct.unpack('<I', self.take(4))[0]

    def f64(self):
        return struct.unpack('<d', self.take(8))[0]


def as_int(d):
    if math.isnan(d):
        return 0
    if d >= 2.0 ** 63:
        return 2 ** 63 - 1
    if d < -(2.0 ** 63):
        return -2 ** 63
    return int(d)


def dec_value(r):
    """Returns the JSON form of the value at the reader."""
    t = r.u8()
    if t == 0:
        return None
    if t in (1, 16):
        return as_int(r.f64())
    if t == 2:
        return json_double(r.f64())
    if t == 3:
        return r.u8() != 0
    if t == 4:
        return r.take(r.u32()).decode('utf-8', 'replace')
    if t == 5:
        return list(r.take(r.u32()))
    if t == 6:
        return [as_int(r.f64()) for _ in range(r.u32())]
    if t == 7:
        return [json_double(r.f64()) for _ in range(r.u32())]
    if t == 8:
        return [b != 0 for b in r.take(r.u32())]
    if t == 9:
        return [r.take(r.u32()).decode('utf-8', 'replace') for _ in range(r.u32())]
    if t == 10:
        return [dec_value(r) for _ in range(r.u32())]
    if t == 11:
        out = {}
        for _ in range(r.u32()):
            k = dec_value(r)
            out[k if isinstance(k, str) else json.dumps(k)] = dec_value(r)
        return out
    if t == 17:
        return r.take(r.u8()).decode('ascii', 'replace')
    if t == 18:
        millis = as_int(r.f64())
        r.u8()
        return millis
    raise Bad('unknown value type %d' % t)


def json_double(d):
    return d if math.isfinite(d) else None


def read_entries(path):
    data = open(path, 'rb').read()
    entries, pos = {}, 0
    while len(data) - pos >= 4:
        length = struct.unpack_from('<I', data, pos)[0]
        if length < 8 or pos + length > len(data):
            break
        frame = data[pos:pos + length]
        if zlib.crc32(frame[:-4]) & 0xFFFFFFFF != struct.unpack_from('<I', frame, length - 4)[0]:
            break
        r = Reader(frame[:-4])
        r.pos = 4
        try:
            kt = r.u8()
            # Member names as the engine's dump writes them: integer key 3 is "#3", text key "3"
            # stays "3", and a text key starting with "#" takes one more "#".
            if kt == 0:
                key = '#%d' % r.u32()
            elif kt == 1:
                key = r.take(r.u8()).decode('utf-8', 'replace')
                if key.startswith('#'):
                    key = '#' + key
            else:
                raise Bad('Unsupported key type')
            if r.pos == len(r.data):
                entries.pop(key, None)
            else:
                entries[key] = dec_value(r)
        except Bad:
            break
        pos += length
    return entries


def main(argv):
    if len(argv) == 3 and argv[1] == 'write':
        write_sample(argv[2])
    elif len(argv) == 5 and argv[1] == 'put':
        with open(argv[2], 'ab') as f:
            f.write(enc_frame(argv[3], (4, argv[4])))
    elif len(argv) == 3 and argv[1] == 'dump':
        json.dump(read_entries(argv[2]), sys.stdout, ensure_ascii=False, sort_keys=True)
        sys.stdout.write('\n')
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
