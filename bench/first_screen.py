#!/usr/bin/env python3
# Runs mcedit in a pseudo-terminal of 80 x 25, waits until its first screen
# is drawn (the status line with the count of lines, the text loaded, and the
# key bar's Quit, the last thing drawn), sends its quit
# keys and writes the editor's own processor time and peak memory to
# RSS_FILE as "user_s system_s peak_kib", the figures /usr/bin/time -f
# '%U %S %M' gives, so that this driver's own start costs the editor nothing.
# usage: first_screen.py RSS_FILE QUIT_KEYS COMMAND... (QUIT_KEYS with Python escapes, "\x1b[21~" is F10)
import fcntl, os, pty, select, struct, sys, termios, time

rss_file, quit_keys, command = sys.argv[1], sys.argv[2], sys.argv[3:]
quit_keys = quit_keys.encode().decode('unicode_escape').encode('latin-1')
pid, fd = pty.fork()
if pid == 0:
    os.environ['TERM'] = 'xterm'
    os.execvp(command[0], command)
fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack('HHHH', 25, 80, 0, 0))
seen, sent, deadline = b'', False, time.monotonic() + 600
status = None
while status is None:
    ready, _, _ = select.select([fd], [], [], 0.05)
    if ready:
        try:
            chunk = os.read(fd, 65536)
        except OSError:
            chunk = b''
        seen = (seen + chunk)[-65536:]
    if not sent and b'L:[' in seen and b'Quit' in seen:
        os.write(fd, quit_keys)
        sent = True
    done, code, usage = os.wait4(pid, os.WNOHANG)
    if done:
        status = code
    elif time.monotonic() > deadline:
        os.kill(pid, 9)
        sys.exit('first_screen.py: no first screen')
with open(rss_file, 'w') as f:
    f.write('%.3f %.3f %d\n' % (usage.ru_utime, usage.ru_stime, usage.ru_maxrss))
sys.exit(0 if sent else 1)
