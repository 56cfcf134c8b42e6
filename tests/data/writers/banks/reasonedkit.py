# Helpers shared by the golden file generators of the reasoned writers
# (reasoned-writers.py, described-reasoned-writers.py).
import os, unicodedata

def zf(v, n): return ('0' * n + v)[-n:]
def bf(v, n): return (v + ' ' * n)[:n]

def remove_accents(t):
    out = ''
    for c in t:
        if c in '\u2018\u2019':
            out += "'"
        else:
            out += ''.join(d for d in unicodedata.normalize('NFD', c) if not unicodedata.combining(d))
    return out

def ctwa(t, allowed='', remove=''):
    """cleanTextWithoutAccents: trimmed, accents folded, letters A-Z, digits,
    blanks and the allowed characters kept; with a removal list trimmed again
    and those characters dropped."""
    t = remove_accents(t.strip(' '))
    t = ''.join(c for c in t if c == ' ' or '0' <= c <= '9' or c.upper() in [chr(x) for x in range(65, 91)]
                or c in allowed)
    if remove:
        t = ''.join(c for c in t.strip(' ') if c not in remove)
    return t

def cents_text(c): return str(c)
def amount(c): return ('-' if c < 0 else '') + '%d.%02d' % (abs(c) // 100, abs(c) % 100)
def mmddyy(d): return '%02d%02d%02d' % (d[1], d[2], d[0] % 100)
def mmddyyyy(d): return '%02d%02d%04d' % (d[1], d[2], d[0])
def mm_dd_yyyy(d): return '%02d/%02d/%04d' % (d[1], d[2], d[0])
def yyyymmdd(d): return '%04d%02d%02d' % d

def write(out, name, lines, width=None):
    for l in lines:
        assert width is None or len(l) == width, (name, len(l), l)
    with open(os.path.join(out, name), 'wb') as f:
        f.write(''.join(l + '\r\n' for l in lines).encode('cp1252'))
