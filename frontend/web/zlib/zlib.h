/* The part of zlib's gzip file interface the core uses (reading console
 * fonts), for the browser build, where no zlib library is to be had. The
 * inflating is stb_image's, which the browser tool chain ships prebuilt. */
#ifndef DORVEN_WEB_ZLIB_H
#define DORVEN_WEB_ZLIB_H

#ifdef __cplusplus
extern "C" {
#endif

#define Z_OK 0
#define Z_ERRNO (-1)
#define Z_DATA_ERROR (-3)
#define Z_BUF_ERROR (-5)

typedef struct gzFile_s* gzFile;

/* Reads the whole file at once; a file that is not gzip-compressed is passed
 * through unchanged, as zlib does. Only reading ("rb") is supported. */
gzFile gzopen(const char* path, const char* mode);
int gzread(gzFile file, void* buf, unsigned len);
const char* gzerror(gzFile file, int* errnum);
int gzclose(gzFile file);

#ifdef __cplusplus
}
#endif

#endif
