/* hello: echo the arguments and a few environment entries, through write
 * alone, and exit with the number of arguments. */
#include <unistd.h>

static unsigned length(const char *s)
{
	unsigned n = 0;
	while (s[n])
		n++;
	return n;
}

static void say(const char *label, const char *text)
{
	write(1, label, length(label));
	write(1, text, length(text));
	write(1, "\n", 1);
}

int main(int argc, char **argv, char **envp)
{
	int i;
	say("hello from ", argv[0]);
	for (i = 1; i < argc; i++)
		say("  argument: ", argv[i]);
	for (i = 0; envp[i] && i < 3; i++)
		say("  environment: ", envp[i]);
	return argc - 1;
}
