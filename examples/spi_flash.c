/*
 * Driver for a serial flash memory on the SPI bus: read the identifier,
 * read pages and program them with write-enable and busy polling.
 */
#include <stddef.h>
#include <stdint.h>

#include "spi_bus.h"

#define CMD_WRITE_ENABLE  0x06u
#define CMD_READ_STATUS   0x05u
#define CMD_READ_DATA     0x03u
#define CMD_PAGE_PROGRAM  0x02u
#define CMD_READ_ID       0x9Fu
#define STATUS_BUSY       0x01u
#define PAGE_SIZE         256u
/* A number of status reads, not a time: how long the wait lasts depends on the speed of the bus. */
#define TIMEOUT_LOOPS     100000UL

typedef struct {
    spi_bus_t *bus;
    int chip_select;
} flash_t;

/* Sends the low 24 bits, highest byte first: 0x012345 goes out as 01 23 45. The caller must have
   selected the chip and sent the command byte, and deselects it afterwards. */
static void send_address(const flash_t *flash, uint32_t address)
{
    const uint8_t bytes[3] = {
        (uint8_t)(address >> 16), (uint8_t)(address >> 8), (uint8_t)address
    };
    spi_write(flash->bus, bytes, sizeof bytes);
}

static int wait_until_ready(const flash_t *flash)
{
    for (unsigned long i = 0; i < TIMEOUT_LOOPS; i++) {
        uint8_t status;
        /* Each poll is a complete command with its own selection. */
        spi_select(flash->bus, flash->chip_select);
        spi_write_byte(flash->bus, CMD_READ_STATUS);
        status = spi_read_byte(flash->bus);
        spi_deselect(flash->bus);
        if ((status & STATUS_BUSY) == 0)
            return 0;
    }
    return -1;  /* still busy: the caller reports a timeout */
}

uint32_t flash_read_id(const flash_t *flash)
{
    uint8_t id[3];
    spi_select(flash->bus, flash->chip_select);
    spi_write_byte(flash->bus, CMD_READ_ID);
    spi_read(flash->bus, id, sizeof id);
    spi_deselect(flash->bus);
    /* The first byte received ends up highest: 12 34 56 in hex becomes 0x123456. The casts come
       before the shifts because int may have only 16 bits. */
    return ((uint32_t)id[0] << 16) | ((uint32_t)id[1] << 8) | id[2];
}

void flash_read(const flash_t *flash, uint32_t address, uint8_t *buffer, size_t length)
{
    spi_select(flash->bus, flash->chip_select);
    spi_write_byte(flash->bus, CMD_READ_DATA);
    send_address(flash, address);
    spi_read(flash->bus, buffer, length);
    spi_deselect(flash->bus);
}

int flash_program_page(const flash_t *flash, uint32_t address, const uint8_t *data, size_t length)
{
    /* The data must stay within one page, as the chip would wrap round to the page's start. At
       address 0x1F0 the offset is 240, so 16 bytes fit and 17 are refused. Testing the length
       first keeps the sum from overflowing. */
    if (length == 0 || length > PAGE_SIZE || (address % PAGE_SIZE) + length > PAGE_SIZE)
        return -1;

    /* Write enable needs a selection of its own: it takes effect when the chip is deselected, and
       has to be repeated for each program command. */
    spi_select(flash->bus, flash->chip_select);
    spi_write_byte(flash->bus, CMD_WRITE_ENABLE);
    spi_deselect(flash->bus);

    spi_select(flash->bus, flash->chip_select);
    spi_write_byte(flash->bus, CMD_PAGE_PROGRAM);
    send_address(flash, address);
    spi_write(flash->bus, data, length);
    spi_deselect(flash->bus);

    switch (wait_until_ready(flash)) {
    case 0:
        return 0;
    default:
        spi_log(flash->bus, "flash: page program at 0x%06lX timed out\n", (unsigned long)address);
        return -2;
    }
}
