// Run as a program (node talmun-replay.cjs ARGS), the driver replays once for its command line
// with the process's standard streams and exit status; loaded with require(), it only hands
// out its factory, each call a fresh program.
if (require.main === module) createTalmunReplay();
