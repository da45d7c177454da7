// Process entry on Linux: reads the options, picks the host, runs the editor.
int main() { return 0; }
