/*
 * empty_tree(dir, dev): delete everything below dir that lives on device
 * dev; what lives on another device is left alone, and so is the directory
 * it is mounted on.  It walks the tree from the working directory, one
 * level at a time: a directory stream of the level it is in, and on the
 * heap the names of the levels above with how many entries of each it had
 * to keep.  Its own stack and its descriptors stay the same however deep
 * the tree goes (process 1 of an initramfs must not run out of either).
 * It moves the working directory: the caller sets it again afterwards.
 * 0, or -1 when a directory could not be entered or left (it deletes what
 * it can).
 */
#ifndef INITRAMFS_EMPTY_TREE_H
#define INITRAMFS_EMPTY_TREE_H

#include <dirent.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

struct tree_level {
	char *name;    /* this level's name in the level above */
	size_t kept;   /* entries read and left here, which a new pass skips */
};

static int empty_tree(const char *dir, dev_t dev)
{
	struct tree_level *levels = NULL, *grown;
	size_t depth = 0, room = 0, kept = 0;
	int status = 0;
	if (chdir(dir) != 0)
		return -1;
	for (;;) {
		/* A pass over the level: the entries it kept come first, in the
		 * order they came before; the rest go, or lead one level down. */
		DIR *d = opendir(".");
		struct dirent *e;
		size_t seen = 0;
		int down = 0;
		if (d == NULL) {
			status = -1;
			break;
		}
		while (!down && (e = readdir(d)) != NULL) {
			struct stat st;
			if (strcmp(e->d_name, ".") == 0 || strcmp(e->d_name, "..") == 0)
				continue;
			if (seen++ < kept)
				continue;
			if (lstat(e->d_name, &st) != 0 || st.st_dev != dev) {
				kept++;
			} else if (!S_ISDIR(st.st_mode)) {
				if (unlink(e->d_name) != 0)
					kept++;
			} else {
				char *name = strdup(e->d_name);
				if (depth == room) {
					room = room ? 2 * room : 64;
					grown = name ? realloc(levels, room * sizeof *levels) : NULL;
					if (grown == NULL)
						room = depth;
					else
						levels = grown;
				}
				if (name == NULL || depth == room || chdir(name) != 0) {
					free(name);
					kept++;
					status = -1;
					continue;
				}
				levels[depth].name = name;
				levels[depth].kept = kept;
				depth++;
				kept = 0;
				down = 1;
			}
		}
		closedir(d);
		if (down)
			continue;
		/* The level is done: up, and the directory goes, or is kept. */
		if (depth == 0)
			break;
		depth--;
		kept = levels[depth].kept;
		if (chdir("..") != 0) {
			status = -1;
			free(levels[depth].name);
			break;
		}
		if (rmdir(levels[depth].name) != 0)
			kept++;
		free(levels[depth].name);
	}
	while (depth > 0)
		free(levels[--depth].name);
	free(levels);
	return status;
}

#endif
