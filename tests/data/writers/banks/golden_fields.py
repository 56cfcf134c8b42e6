# Field helpers shared by the golden-file generators of the bank writers:
# fills, amounts, dates, the payee cleaners and the file writer.
import os

def zf(v, n): return ('0' * n + v)[-n:]
def bf(v, n): return (v + ' ' * n)[:n]
def rj(v, n): return (' ' * n + v)[-n:]
def sp(n): return ' ' * n
# Control characters become blanks in every field.
def safe(t): return ''.join(' ' if ord(c) < 32 else c for c in t)
def amount(c): return '%s%d.%02d' % ('-' if c < 0 else '', abs(c) // 100, abs(c) % 100)

# The accent folding of the payee cleaners, for the letters the reports use.
FOLD = {'\u00f3': 'o', '\u00e9': 'e', '\u00d8': 'O'}
def clean(t, allowed=''):
    t = ''.join(FOLD.get(c, c) for c in t.strip(' '))
    return ''.join(c for c in t if c == ' ' or c.isascii() and c.isalnum() or c in allowed)
def cleaned_without_commas(t, allowed=''): return clean(t.replace(',', ''), allowed)

def mmddyyyy(d): return '%02d%02d%04d' % (d[1], d[2], d[0])
def mmddyy(d): return '%02d%02d%02d' % (d[1], d[2], d[0] % 100)
def yymmdd(d): return '%02d%02d%02d' % (d[0] % 100, d[1], d[2])
def yyyymmdd(d): return '%04d%02d%02d' % d
def slashed(d): return '%02d/%02d/%04d' % (d[1], d[2], d[0])

# A comma-separated record: unquoted fields lose their commas.
def csv(fields): return ','.join(safe(f).replace(',', '') for f in fields)

# Writes <folder>/<name>.golden: Windows-1252 ("?" for what it cannot hold),
# every line ended by CR LF; with width, every line checked to have it.
def write(folder, name, lines, width=None):
    for l in lines:
        assert '\r' not in l and '\n' not in l, (name, l)
        if width is not None:
            assert len(l) == width, (name, len(l), l)
    data = ''.join(l + '\r\n' for l in lines).encode('cp1252', errors='replace')
    with open(os.path.join(folder, name + '.golden'), 'wb') as f:
        f.write(data)
