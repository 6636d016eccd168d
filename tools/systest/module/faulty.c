// SPDX-License-Identifier: GPL-2.0
/*
 * faulty: a character device that takes short writes, fails reads and
 * writes on cue and logs every call, for testing how user code copes.
 * The control interface is described in faulty.h.
 */
#include <linux/err.h>
#include <linux/errno.h>
#include <linux/fs.h>
#include <linux/ioctl.h>
#include <linux/kernel.h>
#include <linux/miscdevice.h>
#include <linux/module.h>
#include <linux/mutex.h>
#include <linux/slab.h>
#include <linux/uaccess.h>
#include <linux/vmalloc.h>

#include "faulty.h"

/* The header spells the request numbers out for user programs; they must
 * be what the kernel's own macros give. */
static_assert(FAULTY_RESET == _IO(FAULTY_IOC_TYPE, 0));
static_assert(FAULTY_SET_WRITE_LIMIT == _IO(FAULTY_IOC_TYPE, 1));
static_assert(FAULTY_SET_READ_LIMIT == _IO(FAULTY_IOC_TYPE, 2));
static_assert(FAULTY_SET_WRITE_FAULT == _IOW(FAULTY_IOC_TYPE, 3, struct faulty_fault));
static_assert(FAULTY_SET_READ_FAULT == _IOW(FAULTY_IOC_TYPE, 4, struct faulty_fault));
static_assert(FAULTY_SET_READ_DATA == _IOW(FAULTY_IOC_TYPE, 5, struct faulty_buffer));
// The direction is write even though the log flows to the caller: the driver only reads the
// struct, and the log bytes go out through its data pointer.
static_assert(FAULTY_GET_LOG == _IOW(FAULTY_IOC_TYPE, 6, struct faulty_buffer));
static_assert(FAULTY_CLEAR_LOG == _IO(FAULTY_IOC_TYPE, 7));
// These sizes are part of the request numbers. The 8 holds only with 4-byte pointers, so a 64-bit
// build stops here.
static_assert(sizeof(struct faulty_fault) == 12 && sizeof(struct faulty_buffer) == 8);

// One direction's faults still to come. Both counters run down as calls are made, and an all-zero
// plan fails nothing.
struct fault_plan {
	unsigned int after;
	unsigned int count;
	int error;
};

// State of one open file, shared by duplicated descriptors, so the lock guards everything in it.
// Zero-filled, it means no limits, no faults, an empty log and no read data. data_pos never passes
// data_len, and log_len never passes FAULTY_LOG_MAX.
struct faulty_state {
	struct mutex lock;
	unsigned int write_limit;
	unsigned int read_limit;
	struct fault_plan write_fault;
	struct fault_plan read_fault;
	char *log;            /* FAULTY_LOG_MAX bytes, allocated at the first record */
	size_t log_len;
	bool log_dropped;
	char *data;           /* read data, consumed from data_pos on */
	size_t data_len;
	size_t data_pos;
};

/* Whether this call is one the plan fails; *result gets what it returns. */
static bool fault_due(struct fault_plan *plan, ssize_t *result)
{
	// With after 1, count 2 and error 4, the first call behaves normally, the next two return -4
	// and the fourth is normal again.
	if (plan->after) {
		plan->after--;
		return false;
	}
	if (!plan->count)
		return false;
	if (plan->count != FAULTY_FOREVER)
		plan->count--;
	*result = -plan->error;
	return true;
}

/* Room for a record of `need` bytes at the log's end, or NULL when it does
 * not fit (the log then reports the loss instead of a silently short log). */
static char *log_room(struct faulty_state *s, size_t need)
{
	// Once a record is lost, later ones are refused too, even if they would fit, so the log has no
	// hidden gap. FAULTY_CLEAR_LOG or FAULTY_RESET ends this.
	if (s->log_dropped)
		return NULL;
	if (!s->log) {
		s->log = vmalloc(FAULTY_LOG_MAX);
		if (!s->log) {
			s->log_dropped = true;
			return NULL;
		}
	}
	// Subtracting from the maximum cannot wrap, because log_len stays within it.
	if (need > FAULTY_LOG_MAX - s->log_len) {
		s->log_dropped = true;
		return NULL;
	}
	return s->log + s->log_len;
}

static __printf(2, 3) void log_text(struct faulty_state *s, const char *fmt, ...)
{
	char line[48];
	va_list ap;
	int n;
	char *at;

	va_start(ap, fmt);
	// vscnprintf returns the characters actually stored, without the terminating 0, so n is the
	// exact number to copy.
	n = vscnprintf(line, sizeof(line), fmt, ap);
	va_end(ap);
	at = log_room(s, n);
	if (at) {
		memcpy(at, line, n);
		s->log_len += n;
	}
}

static int faulty_open(struct inode *inode, struct file *file)
{
	struct faulty_state *s = kzalloc(sizeof(*s), GFP_KERNEL);

	if (!s)
		return -ENOMEM;
	mutex_init(&s->lock);
	file->private_data = s;
	// stream_open marks the file as having no position, which makes lseek and pread fail with
	// ESPIPE.
	return stream_open(inode, file);
}

// The pointers are cleared because the state lives on after FAULTY_RESET; that caller must also
// zero the lengths that go with them.
static void drop_buffers(struct faulty_state *s)
{
	vfree(s->log);
	vfree(s->data);
	s->log = NULL;
	s->data = NULL;
}

static int faulty_release(struct inode *inode, struct file *file)
{
	struct faulty_state *s = file->private_data;

	drop_buffers(s);
	kfree(s);
	return 0;
}

static ssize_t faulty_write(struct file *file, const char __user *buf, size_t count,
			    loff_t *pos)
{
	struct faulty_state *s = file->private_data;
	char header[16];
	const size_t trailer_max = 24;	/* "=" result "\n", or the "!" form */
	int header_len;
	ssize_t result;
	char *at;

	// Held from the fault decision to the finished record, so the log order is the order in which
	// the plan was used up.
	mutex_lock(&s->lock);
	if (!fault_due(&s->write_fault, &result))
		result = s->write_limit ? min_t(size_t, count, s->write_limit) : count;

	/* The offered bytes go straight into the log, after the header. */
	header_len = scnprintf(header, sizeof(header), "w%zu:", count);
	// Reserving the trailer now means the log_text calls below cannot run out of room. Offering
	// "hello" asks for 3 + 5 + 24 = 32 bytes; with a limit of 2 the record "w5:hello=2\n" uses 11.
	at = log_room(s, header_len + count + trailer_max);
	if (at) {
		if (copy_from_user(at + header_len, buf, count)) {
			// A bad buffer overrides the planned result, though the plan has already counted this
			// call. log_len has not moved, so the error record overwrites whatever was partly
			// copied.
			result = -EFAULT;
			log_text(s, "w%zu!=%zd\n", count, result);
		} else {
			memcpy(at, header, header_len);
			s->log_len += header_len + count;
			log_text(s, "=%zd\n", result);
		}
	} else if (!access_ok(buf, count)) {
		// Without log room nothing is copied, so only the address range of the buffer is checked.
		result = -EFAULT;
	}
	mutex_unlock(&s->lock);
	return result;
}

static ssize_t faulty_read(struct file *file, char __user *buf, size_t count, loff_t *pos)
{
	struct faulty_state *s = file->private_data;
	ssize_t result;

	mutex_lock(&s->lock);
	if (!fault_due(&s->read_fault, &result)) {
		// With no data loaded both numbers are 0, so n is 0 and the read reports end of file.
		size_t n = min_t(size_t, count, s->data_len - s->data_pos);

		if (s->read_limit)
			n = min_t(size_t, n, s->read_limit);
		if (copy_to_user(buf, s->data + s->data_pos, n)) {
			result = -EFAULT;
		} else {
			// The position moves only after a successful copy; a failed or planned-to-fail read
			// leaves the bytes for the next call.
			s->data_pos += n;
			result = n;
		}
	}
	log_text(s, "r%zu=%zd\n", count, result);
	mutex_unlock(&s->lock);
	return result;
}

static long set_fault(struct fault_plan *plan, const void __user *arg)
{
	struct faulty_fault f;

	if (copy_from_user(&f, arg, sizeof(f)))
		return -EFAULT;
	if (f.error < 0 || f.error > MAX_ERRNO)
		return -EINVAL;
	// Stored only after the checks, so a refused request leaves the previous plan in force.
	plan->after = f.after;
	plan->count = f.count;
	plan->error = f.error;
	return 0;
}

static long set_read_data(struct faulty_state *s, const void __user *arg)
{
	struct faulty_buffer b;
	char *data = NULL;

	if (copy_from_user(&b, arg, sizeof(b)))
		return -EFAULT;
	if (b.size > FAULTY_DATA_MAX)
		return -EINVAL;
	if (b.size) {
		data = vmalloc(b.size);
		if (!data)
			return -ENOMEM;
		if (copy_from_user(data, (const void __user *)b.data, b.size)) {
			vfree(data);
			return -EFAULT;
		}
	}
	// The old data is released only once its replacement is complete, so a failure above keeps it
	// and its position. Size 0 leaves no buffer, and the next read meets the end.
	vfree(s->data);
	s->data = data;
	s->data_len = b.size;
	s->data_pos = 0;
	return 0;
}

static long get_log(struct faulty_state *s, const void __user *arg)
{
	struct faulty_buffer b;

	if (copy_from_user(&b, arg, sizeof(b)))
		return -EFAULT;
	if (s->log_dropped)
		return -EOVERFLOW;
	if (copy_to_user((void __user *)b.data, s->log, min_t(size_t, b.size, s->log_len)))
		return -EFAULT;
	// The full length is returned even if less was copied, so a caller can pass size 0 to learn
	// how much room it needs.
	return s->log_len;
}

static long faulty_ioctl(struct file *file, unsigned int request, unsigned long arg)
{
	struct faulty_state *s = file->private_data;
	const void __user *uarg = (const void __user *)arg;
	long result = 0;

	mutex_lock(&s->lock);
	switch (request) {
	case FAULTY_RESET:
		drop_buffers(s);
		s->write_limit = s->read_limit = 0;
		memset(&s->write_fault, 0, sizeof(s->write_fault));
		memset(&s->read_fault, 0, sizeof(s->read_fault));
		s->log_len = s->data_len = s->data_pos = 0;
		s->log_dropped = false;
		break;
	case FAULTY_SET_WRITE_LIMIT:
		// The argument is the number itself, not an address to copy from.
		s->write_limit = arg;
		break;
	case FAULTY_SET_READ_LIMIT:
		s->read_limit = arg;
		break;
	case FAULTY_SET_WRITE_FAULT:
		result = set_fault(&s->write_fault, uarg);
		break;
	case FAULTY_SET_READ_FAULT:
		result = set_fault(&s->read_fault, uarg);
		break;
	case FAULTY_SET_READ_DATA:
		result = set_read_data(s, uarg);
		break;
	case FAULTY_GET_LOG:
		result = get_log(s, uarg);
		break;
	case FAULTY_CLEAR_LOG:
		// The buffer stays allocated for the next records; only its contents are forgotten.
		s->log_len = 0;
		s->log_dropped = false;
		break;
	default:
		result = -ENOTTY;
	}
	mutex_unlock(&s->lock);
	return result;
}

// The owner field keeps the module loaded while a descriptor is open, so unloading has to wait
// until the last one is closed.
static const struct file_operations faulty_fops = {
	.owner = THIS_MODULE,
	.open = faulty_open,
	.release = faulty_release,
	.read = faulty_read,
	.write = faulty_write,
	.unlocked_ioctl = faulty_ioctl,
	.llseek = no_llseek,
};

static struct miscdevice faulty_device = {
	.minor = MISC_DYNAMIC_MINOR,
	.name = FAULTY_MODULE_NAME,
	.fops = &faulty_fops,
	.mode = 0666,
};

static int __init faulty_init(void)
{
	return misc_register(&faulty_device);
}

static void __exit faulty_exit(void)
{
	misc_deregister(&faulty_device);
}

module_init(faulty_init);
module_exit(faulty_exit);
MODULE_DESCRIPTION("fault-injection character device for user-space tests");
MODULE_LICENSE("GPL");
