/*
 * Builds VHDL source as one string and can keep it on disk. Make appends whole design units in
 * groups of four: a counter, a FIFO package, a UART transmitter and a test bench. Each unit writes
 * fixed VHDL with CRLF line ends and fills the gaps from the base class's random engine, so the
 * order of the draws decides the text. CachedCorpus sits on top: it returns a stored file that is
 * long enough, and otherwise generates the text, writes it and returns it.
 */
#pragma once

// A large VHDL text for benchmarks: entities, architectures, packages and
// test benches of our own, repeated with varied names, widths and values
// until the wanted size is reached. The same seed gives the same text.

#include "CorpusGenerator.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace vhdlcorpus {

// One object carries one running random sequence through all its units. CachedCorpus makes a new
// object for its single Make call, since a second call would continue the sequence and give
// another text.
class Generator : CorpusGenerator {
public:
    explicit Generator(uint32_t seed) : CorpusGenerator(seed, {"a", "b", "core", "top", "x", "fast", "slow", "v2"}) {}

    // Unlike the C corpus this one starts empty, because each unit brings its own library clauses.
    // Units are added whole until minBytes is reached, so the last one usually runs past it, and a
    // minBytes of 0 gives an empty text.
    std::string Make(std::size_t minBytes)
    {
        return grow({}, minBytes, [this](int unit) {
            // The order within a group matters: testBench counts back three units to reach the
            // number of the counter, so the counter has to come first and the bench fourth. Units
            // 4, 5, 6 and 7 form the second group.
            switch (unit % 4) {
            case 0: return counter(unit);
            case 1: return fifoPackage(unit);
            case 2: return uartTransmitter(unit);
            default: return testBench(unit);
            }
        });
    }

private:
    // The digits come without a prefix because VHDL has several ways to write them: counter wraps
    // them as 16#..# and fifoPackage as x"....".
    std::string hex(int digits) { return hexDigits(digits, "0123456789ABCDEF"); }
    // One draw is spent on each bit, so a changed count also shifts the draws of everything after
    // it.
    std::string bits(int count)
    {
        std::string text;
        for (int i = 0; i < count; ++i) text += pick(0, 1) ? '1' : '0';
        return text;
    }
    // Static because it draws nothing, so a changed header leaves the random choices alone. The
    // library and use clauses are repeated in each unit since in VHDL they apply to the design
    // unit that follows, not to the rest of the file. An architecture or package body takes them
    // over from its entity or package.
    static std::string header(const std::string& title)
    {
        return "-------------------------------------------------------------------------------\r\n"
               "-- " + title + "\r\n"
               "-- Generated design unit for colouring benchmarks; behaviour is realistic,\r\n"
               "-- names and constants vary from unit to unit.\r\n"
               "-------------------------------------------------------------------------------\r\n"
               "library ieee;\r\nuse ieee.std_logic_1164.all;\r\nuse ieee.numeric_std.all;\r\n\r\n";
    }

    // In the generated process, signals take their new values only after the process has run. The
    // comparison with ALL_ONES therefore sees the count from before the clock edge, and the
    // terminal flag follows the count one clock later. Load is tested ahead of enable and wins
    // when both are set.
    std::string counter(int unit)
    {
        const std::string entity = name("counter", unit);
        const int width = pick(4, 32);
        std::ostringstream out;
        // The block comment inside the architecture spans two lines on purpose for a scanner: its
        // state must carry over a line end, which the comments with two dashes never ask for. The
        // width drawn above is just the default of the generic, and the ports and signals are
        // sized from WIDTH.
        out << header("Loadable up/down counter " + entity)
            << "entity " << entity << " is\r\n"
            << "  generic (\r\n"
            << "    WIDTH      : positive := " << width << ";\r\n"
            << "    RESET_VAL  : natural  := 16#" << hex(2) << "#;  -- value after reset\r\n"
            << "    CLOCK_FREQ : real     := " << pick(10, 200) << "." << pick(0, 99) << "e6\r\n"
            << "  );\r\n"
            << "  port (\r\n"
            << "    clk, rst_n : in  std_logic;\r\n"
            << "    enable     : in  std_logic;\r\n"
            << "    up_down    : in  std_logic;  -- '1' counts up\r\n"
            << "    load       : in  std_logic;\r\n"
            << "    data_in    : in  unsigned(WIDTH - 1 downto 0);\r\n"
            << "    count      : out unsigned(WIDTH - 1 downto 0);\r\n"
            << "    terminal   : out std_logic\r\n"
            << "  );\r\n"
            << "end entity " << entity << ";\r\n\r\n"
            << "architecture rtl of " << entity << " is\r\n"
            << "  signal count_reg : unsigned(WIDTH - 1 downto 0) := (others => '0');\r\n"
            << "  constant ALL_ONES : unsigned(WIDTH - 1 downto 0) := (others => '1');\r\n"
            << "  /* The terminal flag is registered so that it\r\n"
            << "     meets timing at " << pick(50, 400) << " MHz. */\r\n"
            << "  signal terminal_reg : std_logic;\r\n"
            << "begin\r\n\r\n"
            << "  counting : process (clk, rst_n)\r\n"
            << "  begin\r\n"
            << "    if rst_n = '0' then\r\n"
            << "      count_reg    <= to_unsigned(RESET_VAL, WIDTH);\r\n"
            << "      terminal_reg <= '0';\r\n"
            << "    elsif rising_edge(clk) then\r\n"
            << "      if load = '1' then\r\n"
            << "        count_reg <= data_in;\r\n"
            << "      elsif enable = '1' then\r\n"
            << "        if up_down = '1' then\r\n"
            << "          count_reg <= count_reg + " << pick(1, 3) << ";\r\n"
            << "        else\r\n"
            << "          count_reg <= count_reg - 1;\r\n"
            << "        end if;\r\n"
            << "      end if;\r\n"
            << "      if count_reg = ALL_ONES then\r\n"
            << "        terminal_reg <= '1';\r\n"
            << "      else\r\n"
            << "        terminal_reg <= '0';\r\n"
            << "      end if;\r\n"
            << "    end if;\r\n"
            << "  end process counting;\r\n\r\n"
            << "  count    <= count_reg;\r\n"
            << "  terminal <= terminal_reg;\r\n\r\n"
            << "end architecture rtl;\r\n\r\n";
        return out.str();
    }

    // In the generated log2_ceil, power doubles until it is no longer below value: for 10 it goes
    // 1, 2, 4, 8, 16 in four steps, so the result is 4. For 1 the loop does not run and the result
    // is 0. The generated parity is '1' for an odd number of ones, as in "1011", so that word and
    // parity bit together hold an even number.
    std::string fifoPackage(int unit)
    {
        const std::string package = name("fifo_pkg", unit);
        // A shift makes the depth a power of two from 8 to 1024.
        const int depth = 1 << pick(3, 10);
        std::ostringstream out;
        // The digit counts must fit the declared ranges: hex(4) fills the 16 bits of FIFO_MAGIC
        // and bits(8) the 8 bits of FIFO_MASK. Change a range and its count together.
        out << header("Types and helpers of the FIFO " + package)
            << "package " << package << " is\r\n"
            << "  constant FIFO_DEPTH : positive := " << depth << ";\r\n"
            << "  constant FIFO_MAGIC : std_logic_vector(15 downto 0) := x\"" << hex(4) << "\";\r\n"
            << "  constant FIFO_MASK  : std_logic_vector(7 downto 0) := b\"" << bits(8) << "\";\r\n"
            << "  type word_array is array (natural range <>) of std_logic_vector(31 downto 0);\r\n"
            << "  type fifo_state is (EMPTY, FILLING, FULL, DRAINING);\r\n"
            << "  function log2_ceil (value : positive) return natural;\r\n"
            << "  function parity (word : std_logic_vector) return std_logic;\r\n"
            << "end package " << package << ";\r\n\r\n"
            << "package body " << package << " is\r\n\r\n"
            << "  function log2_ceil (value : positive) return natural is\r\n"
            << "    variable result : natural := 0;\r\n"
            << "    variable power  : positive := 1;\r\n"
            << "  begin\r\n"
            << "    while power < value loop\r\n"
            << "      power  := power * 2;\r\n"
            << "      result := result + 1;\r\n"
            << "    end loop;\r\n"
            << "    return result;\r\n"
            << "  end function log2_ceil;\r\n\r\n"
            << "  function parity (word : std_logic_vector) return std_logic is\r\n"
            << "    variable p : std_logic := '0';\r\n"
            << "  begin\r\n"
            << "    for i in word'range loop\r\n"
            << "      p := p xor word(i);  -- even parity over all bits\r\n"
            << "    end loop;\r\n"
            << "    return p;\r\n"
            << "  end function parity;\r\n\r\n"
            << "end package body " << package << ";\r\n\r\n";
        return out.str();
    }

    // The generated state machine holds each bit for CLKS_PER_BIT clocks by counting from 0 to
    // CLKS_PER_BIT - 1, then clears the count for the next bit. A frame has a start bit, eight
    // data bits with bit 0 first, and a stop bit: at 434 clocks per bit that is 4340 clocks. The
    // data is copied into shifter on start, so the input may change afterwards, and start is
    // looked at only in IDLE.
    std::string uartTransmitter(int unit)
    {
        const std::string entity = name("uart_tx", unit);
        static constexpr int bauds[] = {9600, 19200, 57600, 115200};
        // The upper bound is the last index of bauds, so a rate added to the table needs a larger
        // bound to be drawn.
        const int baud = bauds[pick(0, 3)];
        std::ostringstream out;
        // The division is in whole numbers and drops the remainder: a 50 MHz clock gives 5208
        // clocks per bit at 9600 baud and 434 at 115200.
        out << header("UART transmitter " + entity + ", 8N1")
            << "entity " << entity << " is\r\n"
            << "  generic (CLKS_PER_BIT : positive := " << 50000000 / baud << ");\r\n"
            << "  port (\r\n"
            << "    clk     : in  std_logic;\r\n"
            << "    start   : in  std_logic;\r\n"
            << "    data    : in  std_logic_vector(7 downto 0);\r\n"
            << "    tx      : out std_logic;\r\n"
            << "    busy    : out std_logic\r\n"
            << "  );\r\n"
            << "end " << entity << ";\r\n\r\n"
            << "architecture behavioural of " << entity << " is\r\n"
            << "  type tx_state is (IDLE, START_BIT, DATA_BITS, STOP_BIT);\r\n"
            << "  signal state     : tx_state := IDLE;\r\n"
            << "  signal clk_count : integer range 0 to CLKS_PER_BIT - 1 := 0;\r\n"
            << "  signal bit_index : integer range 0 to 7 := 0;\r\n"
            << "  signal shifter   : std_logic_vector(7 downto 0) := (others => '0');\r\n"
            << "begin\r\n"
            << "  transmit : process (clk)\r\n"
            << "  begin\r\n"
            << "    if rising_edge(clk) then\r\n"
            << "      case state is\r\n"
            << "        when IDLE =>\r\n"
            << "          tx <= '1';\r\n"
            << "          busy <= '0';\r\n"
            << "          if start = '1' then\r\n"
            << "            shifter <= data;\r\n"
            << "            state   <= START_BIT;\r\n"
            << "          end if;\r\n"
            << "        when START_BIT =>\r\n"
            << "          tx <= '0'; busy <= '1';\r\n"
            << "          if clk_count < CLKS_PER_BIT - 1 then\r\n"
            << "            clk_count <= clk_count + 1;\r\n"
            << "          else\r\n"
            << "            clk_count <= 0; state <= DATA_BITS;\r\n"
            << "          end if;\r\n"
            << "        when DATA_BITS =>\r\n"
            << "          tx <= shifter(bit_index);\r\n"
            << "          if clk_count < CLKS_PER_BIT - 1 then\r\n"
            << "            clk_count <= clk_count + 1;\r\n"
            << "          elsif bit_index < 7 then\r\n"
            << "            clk_count <= 0; bit_index <= bit_index + 1;\r\n"
            << "          else\r\n"
            << "            clk_count <= 0; bit_index <= 0; state <= STOP_BIT;\r\n"
            << "          end if;\r\n"
            << "        when STOP_BIT =>\r\n"
            << "          tx <= '1';\r\n"
            << "          if clk_count < CLKS_PER_BIT - 1 then\r\n"
            << "            clk_count <= clk_count + 1;\r\n"
            << "          else\r\n"
            << "            clk_count <= 0; state <= IDLE;\r\n"
            << "          end if;\r\n"
            << "        when others =>\r\n"
            << "          state <= IDLE;\r\n"
            << "      end case;\r\n"
            << "    end if;\r\n"
            << "  end process transmit;\r\n"
            << "end architecture behavioural;\r\n\r\n";
        return out.str();
    }

    // The generated bench ends by itself: setting done stops the clock from toggling, and the bare
    // wait halts the stimulus, so no further events are due.
    std::string testBench(int unit)
    {
        const std::string bench = name("counter_tb", unit);
        // Takes the number of the counter that opened this group: bench 7 gives 4. It cannot go
        // below 0, as Make calls this only for units 3, 7, 11 and so on.
        const std::string dut = name("counter", unit - 3);
        const int period = pick(5, 20);
        std::ostringstream out;
        // The wait before reset is released is worked out here, not in the VHDL: three clock
        // periods, so a period of 10 writes 30 ns.
        out << header("Self-checking test bench " + bench)
            << "entity " << bench << " is\r\nend entity;\r\n\r\n"
            << "architecture sim of " << bench << " is\r\n"
            << "  constant PERIOD : time := " << period << " ns;\r\n"
            << "  signal clk      : std_logic := '0';\r\n"
            << "  signal rst_n    : std_logic := '0';\r\n"
            << "  signal enable, up_down, load, terminal : std_logic := '0';\r\n"
            << "  signal data_in, count : unsigned(7 downto 0);\r\n"
            << "  signal done     : boolean := false;\r\n"
            << "begin\r\n"
            << "  clk <= not clk after PERIOD / 2 when not done else '0';\r\n\r\n"
            << "  dut : entity work." << dut << "\r\n"
            << "    generic map (WIDTH => 8, RESET_VAL => 0, CLOCK_FREQ => 1.0e8)\r\n"
            << "    port map (clk => clk, rst_n => rst_n, enable => enable, up_down => up_down,\r\n"
            << "              load => load, data_in => data_in, count => count, terminal => terminal);\r\n\r\n"
            << "  stimulus : process\r\n"
            << "  begin\r\n"
            << "    wait for " << 3 * period << " ns;\r\n"
            << "    rst_n <= '1';\r\n"
            << "    data_in <= to_unsigned(" << pick(0, 255) << ", 8);\r\n"
            << "    load <= '1';\r\n"
            << "    wait until rising_edge(clk);\r\n"
            << "    load <= '0'; enable <= '1'; up_down <= '1';\r\n"
            << "    for i in 1 to " << pick(10, 300) << " loop\r\n"
            << "      wait until rising_edge(clk);\r\n"
            << "    end loop;\r\n"
            << "    assert count /= x\"FF\" or terminal = '1'\r\n"
            << "      report \"terminal flag missing at count \" & integer'image(to_integer(count))\r\n"
            << "      severity error;\r\n"
            << "    report \"test bench " << bench << " finished\" severity note;\r\n"
            << "    done <= true;\r\n"
            << "    wait;\r\n"
            << "  end process stimulus;\r\n"
            << "end architecture sim;\r\n\r\n";
        return out.str();
    }
};

// The corpus of at least minBytes, kept in corpusDir between runs.
inline std::string CachedCorpus(const std::filesystem::path& corpusDir, std::size_t minBytes)
{
    // The name holds whole megabytes, so 80u << 20 gives vhdl_80mb.vhd. Sizes that differ by less
    // than a megabyte can share a file, which is why its length is tested below.
    const std::filesystem::path file = corpusDir / ("vhdl_" + std::to_string(minBytes >> 20) + "mb.vhd");
    {
        // The inner block closes the input before the same file may be opened for writing. Binary
        // mode keeps the CRLF line ends and makes the length comparable with minBytes.
        std::ifstream in(file, std::ios::binary);
        if (in) {
            std::ostringstream bytes;
            bytes << in.rdbuf();
            std::string text = std::move(bytes).str();
            // Length is the only test. A file that is too short is generated again and
            // overwritten, but one written before a change to Generator stays in use until it is
            // deleted.
            if (text.size() >= minBytes) return text;
        }
    }
    // The fixed seed makes a regenerated file match the one it replaces, so runs stay comparable.
    std::string text = Generator(2024).Make(minBytes);
    std::filesystem::create_directories(corpusDir);
    // The temporary stream is flushed and closed at the end of this statement. The caller gets the
    // text from memory, so it does not depend on the write.
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

}  // namespace vhdlcorpus
